/*
 * Keeps the installed host as one plain pointer, which a later Install simply replaces.
 */
#include "bridge/HostConnection.h"

#include "core/MetaInfo.h"

namespace {
HostConnection* installedHost = nullptr;
}

void HostConnection::Install(HostConnection* host) { installedHost = host; }

HostConnection* HostConnection::Installed() { return installedHost; }

void HostConnection::Uninstall(const HostConnection* host) {
    // A host already replaced by another may still call this; the comparison leaves the newer one
    // installed.
    if (installedHost == host) installedHost = nullptr;
}

const std::vector<std::string>& HostConnection::GameLanguageCodes() { return MetaInfo::GetInstance()->languageCodes; }
