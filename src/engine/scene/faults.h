// How a fault in game code is contained: logged with the names involved, and no further harm.
#pragma once

#include <string>
#include <typeinfo>

namespace engine {

class Component;

/// A class's name as it is written, without namespaces.
std::string type_name(const std::type_info& type);

/// Logs the exception being handled. Call it from a catch block only.
void log_current_fault(const Component* culprit);

}  // namespace engine
