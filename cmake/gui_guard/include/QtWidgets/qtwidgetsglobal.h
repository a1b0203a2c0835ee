// Shadows Qt's own header on the core's include path only: every header of
// this module includes it first, so any use of the module stops here.
#error "core code must not use Qt GUI headers"
