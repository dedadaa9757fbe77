#pragma once
// The settings that the program kept in the Windows registry, held in an INI
// file of the user's configuration folder. A registry key path becomes a
// section ("[HKEY_CURRENT_USER\Software\...]"), a value a "nome=testo" line;
// the key's default value is the name "@".
#include <filesystem>
#include <map>
#include <string>

namespace vantor {

enum class TRadiceRegistro { ClassesRoot, CurrentUser, LocalMachine };

class TRegistro {
public:
    // The store file; the default is $XDG_CONFIG_HOME/movra/registro.ini.
    explicit TRegistro(std::filesystem::path file = FilePredefinito());

    static std::filesystem::path FilePredefinito();

    // Empty text when the key or the value is missing.
    std::string Leggi(TRadiceRegistro radice, const std::string& chiave, const std::string& valore) const;
    bool Esiste(TRadiceRegistro radice, const std::string& chiave, const std::string& valore) const;
    // Writes the whole store at once (atomically). Throws EErroreIO.
    void Scrivi(TRadiceRegistro radice, const std::string& chiave, const std::string& valore,
                const std::string& testo);
    void Elimina(TRadiceRegistro radice, const std::string& chiave, const std::string& valore);

    const std::filesystem::path& File() const { return file_; }

private:
    std::string Sezione(TRadiceRegistro radice, const std::string& chiave) const;
    void Carica();
    void Salva() const;

    std::filesystem::path file_;
    std::map<std::string, std::map<std::string, std::string>> dati_;
};

// Value of a key in the user's store; empty when absent.
std::string Registro_LeggeChiave(TRadiceRegistro radice, const std::string& chiave, const std::string& valore);

} // namespace vantor
