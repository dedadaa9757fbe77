#include "platform/vantor/DatiRiferimento.h"

#include <cstdlib>

#include "platform/vantor/Sistemaoperativo.h"

namespace fs = std::filesystem;

namespace vantor {

std::vector<fs::path> CartelleDatiRiferimento(const fs::path& eseguibile)
{
    std::vector<fs::path> cartelle;
    if (const char* d = std::getenv("MOVRA_DATA_DIR"); d && *d)
        cartelle.emplace_back(d);
    const fs::path exe = eseguibile.empty() ? FileEseguibile() : eseguibile;
    if (!exe.empty()) {
        cartelle.push_back(exe.parent_path() / "data");
        cartelle.push_back(exe.parent_path().parent_path() / "data");
    }
#ifdef MOVRA_CARTELLA_DATI_SORGENTI
    cartelle.emplace_back(MOVRA_CARTELLA_DATI_SORGENTI);
#endif
    return cartelle;
}

fs::path FileDatiRiferimento(const std::string& nome, const fs::path& eseguibile)
{
    const auto cartelle = CartelleDatiRiferimento(eseguibile);
    for (const auto& c : cartelle) {
        std::error_code ec;
        if (fs::is_regular_file(c / nome, ec))
            return c / nome;
    }
    std::string dove;
    for (const auto& c : cartelle)
        dove += "\n  " + c.string();
    throw EDatiMancanti("Mancano i dati di riferimento del programma: il file \"" + nome +
                        "\" non è stato trovato in nessuna delle cartelle" + dove +
                        "\nCopiare la cartella \"data\" del programma accanto al programma stesso, oppure indicarne "
                        "la posizione con l'impostazione MOVRA_DATA_DIR.");
}

} // namespace vantor
