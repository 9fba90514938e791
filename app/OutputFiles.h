#pragma once
// The files the executable writes where the command line says (screenshots, the state dump).

#include <string>

namespace tandrelle {

// Creates the folder that will hold `path`, so "--screenshot out/a.png" works in a fresh tree.
void makeParentFolder(const std::string& path);

}  // namespace tandrelle
