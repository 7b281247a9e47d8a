"""The pictures of the interface: dark glass, thin brass lines, a locksmith's engraving."""
