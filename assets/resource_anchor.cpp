// A static library needs one source of its own; the embedded files come as Qt resources.
