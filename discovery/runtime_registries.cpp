#include "discovery/runtime_registries.h"

const std::vector<RegistryLayout>& runtimeKeys()
{
    static const std::vector<RegistryLayout> keys = {
        {"Software\\JavaSoft\\Java Development Kit\\", "", "JavaHome", RuntimeKind::jdk, true, true},
        {"Software\\JavaSoft\\Java Runtime Environment\\", "", "JavaHome", RuntimeKind::jre, true, true},
        {"Software\\JRockit\\Java Runtime Environment\\", "", "JavaHome", RuntimeKind::jre, false, true},
        {"Software\\JRockit\\Java Development Kit\\", "", "JavaHome", RuntimeKind::jdk, false, true},
    };
    return keys;
}

const std::vector<RegistryLayout>& userRuntimeKeys()
{
    static const std::vector<RegistryLayout> keys = [] {
        std::vector<RegistryLayout> javaSoft;
        for (const RegistryLayout& key : runtimeKeys()) {
            if (key.isSun) {
                javaSoft.push_back(key);
            }
        }
        return javaSoft;
    }();
    return keys;
}

const std::vector<RegistryLayout>& registryLayouts()
{
    // The installer that Eclipse Adoptium, AdoptOpenJDK and the Eclipse
    // Foundation before it, Microsoft and IBM Semeru build with writes
    // <vendor>\<JDK|JRE>\<MSI version>\<VM>\MSI, value Path; AdoptOpenJDK
    // shipped both VMs. Every such runtime counts as the Sun vendor.
    static const std::vector<RegistryLayout> layouts = {
        {"Software\\JavaSoft\\JDK\\", "", "JavaHome", RuntimeKind::jdk, true, false},
        {"Software\\JavaSoft\\JRE\\", "", "JavaHome", RuntimeKind::jre, true, false},
        {"Software\\Eclipse Adoptium\\JDK\\", "hotspot\\MSI", "Path", RuntimeKind::jdk, true, false},
        {"Software\\Eclipse Adoptium\\JRE\\", "hotspot\\MSI", "Path", RuntimeKind::jre, true, false},
        {"Software\\AdoptOpenJDK\\JDK\\", "hotspot\\MSI", "Path", RuntimeKind::jdk, true, false},
        {"Software\\AdoptOpenJDK\\JRE\\", "hotspot\\MSI", "Path", RuntimeKind::jre, true, false},
        {"Software\\AdoptOpenJDK\\JDK\\", "openj9\\MSI", "Path", RuntimeKind::jdk, true, false},
        {"Software\\AdoptOpenJDK\\JRE\\", "openj9\\MSI", "Path", RuntimeKind::jre, true, false},
        {"Software\\Eclipse Foundation\\JDK\\", "hotspot\\MSI", "Path", RuntimeKind::jdk, true, false},
        {"Software\\Eclipse Foundation\\JRE\\", "hotspot\\MSI", "Path", RuntimeKind::jre, true, false},
        {"Software\\Microsoft\\JDK\\", "hotspot\\MSI", "Path", RuntimeKind::jdk, true, false},
        {"Software\\Semeru\\JDK\\", "openj9\\MSI", "Path", RuntimeKind::jdk, true, false},
        {"Software\\Semeru\\JRE\\", "openj9\\MSI", "Path", RuntimeKind::jre, true, false},
        {"Software\\Azul Systems\\Zulu\\", "", "InstallationPath", RuntimeKind::byName, true, false},
        {"Software\\BellSoft\\Liberica\\", "", "InstallationPath", RuntimeKind::byName, true, false},
    };
    return layouts;
}
