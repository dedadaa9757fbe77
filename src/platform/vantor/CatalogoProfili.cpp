#include "platform/vantor/CatalogoProfili.h"

#include <cctype>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <system_error>

#include "platform/vantor/Codifica.h"
#include "platform/vantor/DatiRiferimento.h"
#include "platform/vantor/Errori.h"

namespace vantor {

namespace fs = std::filesystem;

const std::array<TDescrFamigliaProfili, 5>& FamiglieProfili()
{
    static const std::array<TDescrFamigliaProfili, 5> f = {{
        {TFamigliaProfili::I, "Profili a I e H", "steel_profiles_I.csv"},
        {TFamigliaProfili::U, "Profili a U", "steel_profiles_U.csv"},
        {TFamigliaProfili::L, "Angolari", "steel_profiles_L.csv"},
        {TFamigliaProfili::CHS, "Tubi circolari", "steel_profiles_CHS.csv"},
        {TFamigliaProfili::RHS, "Tubi rettangolari", "steel_profiles_RHS.csv"},
    }};
    return f;
}

std::string ChiaveProfilo(const std::string& s)
{
    std::string o;
    for (char c : s)
        if (!std::isspace(static_cast<unsigned char>(c)))
            o += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return o;
}

namespace {

std::vector<std::string> Celle(const std::string& riga)
{
    std::vector<std::string> c;
    std::stringstream ss(riga);
    for (std::string t; std::getline(ss, t, ',');)
        c.push_back(Rifila(t));
    // "a,b," holds an empty last cell that getline does not return.
    if (!riga.empty() && riga.back() == ',')
        c.emplace_back();
    return c;
}

TTabellaProfili LeggiTabella(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw EErroreIO("Impossibile aprire il catalogo dei profili " + file.string());
    TTabellaProfili t;
    t.File = file;
    std::string riga;
    if (!std::getline(in, riga) || Rifila(riga).empty())
        throw EFileDanneggiato("Il catalogo dei profili " + file.string() + " è vuoto o senza intestazione");
    // A byte-order mark left by a spreadsheet before the first name.
    if (riga.rfind("\xEF\xBB\xBF", 0) == 0)
        riga.erase(0, 3);
    t.Colonne = Celle(riga);
    while (std::getline(in, riga)) {
        if (Rifila(riga).empty())
            continue;
        t.Righe.push_back(Celle(riga));
    }
    if (in.bad())
        throw EErroreIO("Impossibile leggere il catalogo dei profili " + file.string());
    return t;
}

struct TVoceCache {
    std::string Impronta; // size and write time of the file read
    std::shared_ptr<const TTabellaProfili> Tabella;
};

std::string ImprontaFile(const fs::path& p)
{
    std::error_code e1, e2;
    const auto n = fs::file_size(p, e1);
    const auto t = fs::last_write_time(p, e2);
    if (e1 || e2)
        return {};
    return std::to_string(n) + ":" + std::to_string(t.time_since_epoch().count());
}

} // namespace

std::optional<std::size_t> TTabellaProfili::Colonna(const std::string& nome) const
{
    for (std::size_t i = 0; i < Colonne.size(); ++i)
        if (Colonne[i] == nome)
            return i;
    return std::nullopt;
}

std::size_t TTabellaProfili::ColonnaRichiesta(const std::string& nome) const
{
    if (const auto c = Colonna(nome))
        return *c;
    throw EFileDanneggiato("Catalogo dei profili " + File.filename().string() + " senza la colonna " + nome);
}

const std::vector<std::string>* TTabellaProfili::Riga(const std::string& designazione) const
{
    const std::string chiave = ChiaveProfilo(designazione);
    if (chiave.empty())
        return nullptr;
    for (const auto& r : Righe)
        if (!r.empty() && ChiaveProfilo(r[0]) == chiave)
            return &r;
    return nullptr;
}

double TTabellaProfili::Numero(const std::vector<std::string>& riga, std::size_t colonna) const
{
    const std::string nomeCol = colonna < Colonne.size() ? Colonne[colonna] : "n. " + std::to_string(colonna + 1);
    const std::string profilo = riga.empty() ? std::string("?") : riga[0];
    const std::string dove =
        "Catalogo dei profili " + File.filename().string() + ", profilo " + profilo + ", colonna " + nomeCol;
    if (colonna >= riga.size())
        throw EFileDanneggiato(dove + ": valore mancante");
    const std::string& t = riga[colonna];
    std::size_t n = 0;
    double v = 0;
    try {
        v = std::stod(t, &n);
    } catch (const std::exception&) {
        n = 0;
    }
    if (n == 0 || n != t.size() || !std::isfinite(v))
        throw EFileDanneggiato(dove + ": valore non numerico \"" + t + "\"");
    return v;
}

std::shared_ptr<const TTabellaProfili> TabellaProfili(TFamigliaProfili f)
{
    const char* nome = nullptr;
    for (const auto& d : FamiglieProfili())
        if (d.Famiglia == f)
            nome = d.File;
    const fs::path file = FileDatiRiferimento(nome);
    const std::string impronta = ImprontaFile(file);
    static std::mutex m;
    static std::map<std::string, TVoceCache> cache;
    std::lock_guard<std::mutex> l(m);
    auto& v = cache[file.string()];
    if (!v.Tabella || v.Impronta != impronta || impronta.empty()) {
        v.Tabella = std::make_shared<const TTabellaProfili>(LeggiTabella(file));
        v.Impronta = impronta;
    }
    return v.Tabella;
}

} // namespace vantor
