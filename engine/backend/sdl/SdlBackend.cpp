// PLACEHOLDER: replaced by the SDL2 backend work.
