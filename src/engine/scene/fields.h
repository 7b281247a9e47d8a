// The one list of a component's fields and bindable operations. The scene loader, clips, the
// content check and the playtest tool all go by it.
//
//     void Lamp::describe(Fields& fields) {
//       REQUIRED(glow);      // the scene must set it
//       FIELD(color);        // the scene may set it
//       READOUT(is_lit);     // only for a playtest to look at
//       OPERATION(flicker);  // buttons and clips can call it, with no argument or one int
//     }
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/codec.h"
#include "engine/scene/registry.h"

namespace engine {

struct FieldType {
  const std::type_info& id;
  void (*read)(const Node&, void*, const ReadContext&);
  std::string (*print)(const void*);
  /// For the keys of a clip: reads a value now, and returns what sets the field to it later.
  /// Returns null if the field holds a list or a record.
  std::function<void()> (*read_key)(const Node&, void*, const ReadContext&);
};

class Fields;

template <class T>
concept Record = requires(T record, Fields& fields) {
  record.describe(fields);
};

template <class T>
std::function<void()> read_key_of(const Node& node, void* address, const ReadContext& context) {
  constexpr bool kIsList = std::ranges::range<T> && !std::is_same_v<T, std::string>;
  if constexpr (kIsList || Record<T> || !std::is_copy_assignable_v<T> ||
                !std::is_default_constructible_v<T>) {
    return nullptr;
  } else {
    return [address, value = read_as<T>(node, context)] { *static_cast<T*>(address) = value; };
  }
}

struct Field {
  enum class Use { Optional, Required, Readout };

  std::string_view name;
  void* address;  ///< Good for as long as the field's owner lives.
  const FieldType* type;
  Use use;

  /// Null if it is not a T.
  template <class T>
  T* as() const {
    return type->id == typeid(T) ? static_cast<T*>(address) : nullptr;
  }
  std::string print() const { return type->print(address); }
};

struct Operation {
  std::string_view name;
  bool takes_argument;
  std::function<void(int)> run;
};

class Fields {
 public:
  Fields() = default;
  /// Of a component, or of a record that describes itself.
  template <class Owner>
  static Fields of(Owner& owner) {
    Fields fields;
    owner.describe(fields);
    return fields;
  }

  /// `name` must be a literal.
  template <class T>
  void add(std::string_view name, T& value, Field::Use use = Field::Use::Optional) {
    static constexpr FieldType kType{
        typeid(T),
        [](const Node& node, void* address, const ReadContext& context) {
          Codec<T>::read(node, *static_cast<T*>(address), context);
        },
        [](const void* address) { return Codec<T>::print(*static_cast<const T*>(address)); },
        read_key_of<T>};
    fields_.push_back({name, &value, &kType, use});
  }

  template <class Owner, class Base>
  void operation(std::string_view name, Owner* owner, void (Base::*run)()) {
    operations_.push_back({name, false, [=](int) { (owner->*run)(); }});
  }
  template <class Owner, class Base>
  void operation(std::string_view name, Owner* owner, void (Base::*run)(int)) {
    operations_.push_back({name, true, [=](int argument) { (owner->*run)(argument); }});
  }

  const Field* find(std::string_view name) const;
  const Operation* find_operation(std::string_view name) const;

  /// Sets the fields that the map names. Mistakes go to the context's problems, each on its own.
  void read(const Node& map, const ReadContext& context) const;
  std::string print() const;

 private:
  std::vector<Field> fields_;
  std::vector<Operation> operations_;
};

#define FIELD(member) fields.add(#member, member)
#define REQUIRED(member) fields.add(#member, member, ::engine::Field::Use::Required)
#define READOUT(member) fields.add(#member, member, ::engine::Field::Use::Readout)
#define OPERATION(member) \
  fields.operation(#member, this, &std::remove_pointer_t<decltype(this)>::member)

template <Record T>
struct Codec<T> {
  static void read(const Node& node, T& record, const ReadContext& context) {
    Fields::of(record).read(node, context);
  }
  static std::string print(T record) { return Fields::of(record).print(); }
};

}  // namespace engine
