#include "modules/sitas/UComuniLazio.h"

#include <fstream>
#include <map>
#include <sstream>

#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Codifica.h"
#include "platform/vantor/DatiRiferimento.h"
#include "platform/vantor/Errori.h"

namespace sitas {

namespace {

// Upper case through Windows-1252, so that accented letters compare too.
std::string Maiuscole(const std::string& utf8)
{
    std::string a = vantor::Utf8ToAnsi(utf8);
    for (auto& c : a) {
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7))
            c = static_cast<char>(b - 0x20);
    }
    return vantor::AnsiToUtf8(a);
}

std::vector<std::string> Campi(const std::string& riga)
{
    std::vector<std::string> c;
    std::stringstream ss(riga);
    for (std::string x; std::getline(ss, x, ',');) c.push_back(x);
    if (!riga.empty() && riga.back() == ',') c.emplace_back();
    return c;
}

template <class F>
void PerRiga(const std::filesystem::path& file, F&& f)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw vantor::EFileDanneggiato("La tabella " + file.filename().string() + " non si apre");
    std::string riga;
    std::getline(in, riga);  // the heading
    for (int n = 2; std::getline(in, riga); ++n) {
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        if (riga.empty()) continue;
        f(n, Campi(riga));
    }
}

[[noreturn]] void Rifiuta(const std::filesystem::path& file, int riga, const std::string& perche)
{
    throw vantor::EFileDanneggiato("La tabella " + file.filename().string() + " è danneggiata alla riga " +
                                   std::to_string(riga) + " (" + perche + ")");
}

bool ZonaValida(const std::string& z)
{
    return z == "1" || z == "2A" || z == "2B" || z == "3A" || z == "3B";
}

} // namespace

std::vector<TComuneLazio> LeggiComuniLazio(const std::filesystem::path& comuni, const std::filesystem::path& sottozone)
{
    // Codes of the Lazio rows of the national list, in their order.
    std::vector<std::pair<std::string, std::string>> lazio;
    PerRiga(comuni, [&](int n, const std::vector<std::string>& c) {
        if (c.size() < 6 || c[0].empty() || c[1].empty())
            Rifiuta(comuni, n, "servono codice, nome, provincia, regione, latitudine e longitudine");
        if (c[3] == "Lazio") lazio.emplace_back(c[0], c[1]);
    });
    std::map<std::string, TComuneLazio> zone;
    PerRiga(sottozone, [&](int n, const std::vector<std::string>& c) {
        if (c.size() != 4 || c[0].empty() || c[1].empty())
            Rifiuta(sottozone, n, "servono codice, nome, parte e sottozona");
        if (!ZonaValida(c[3]))
            Rifiuta(sottozone, n, "sottozona \"" + c[3] + "\" sconosciuta");
        auto& r = zone[c[0]];
        if (!r.Nome.empty() && r.Nome != c[1])
            Rifiuta(sottozone, n, "il codice " + c[0] + " ha due nomi");
        r.Nome = c[1];
        if (c[2].empty()) {
            if (!r.Zona.empty() || !r.Parti.empty())
                Rifiuta(sottozone, n, "il comune " + c[1] + " compare due volte");
            r.Zona = c[3];
        } else {
            if (!r.Zona.empty())
                Rifiuta(sottozone, n, "il comune " + c[1] + " ha sia una sottozona sola sia delle parti");
            r.Parti.push_back({c[2], c[3]});
        }
    });
    std::vector<TComuneLazio> t(1);
    for (const auto& [codice, nome] : lazio) {
        const auto it = zone.find(codice);
        if (it == zone.end())
            throw vantor::EFileDanneggiato("La tabella " + sottozone.filename().string() + " non dà la sottozona sismica del comune " +
                                           nome + " (" + codice + ")");
        if (it->second.Nome != nome)
            throw vantor::EFileDanneggiato("La tabella " + sottozone.filename().string() + " chiama " + it->second.Nome +
                                           " il comune " + nome + " (" + codice + ")");
        t.push_back(it->second);
        zone.erase(it);
    }
    if (!zone.empty())
        throw vantor::EFileDanneggiato("La tabella " + sottozone.filename().string() + " nomina il comune " +
                                       zone.begin()->second.Nome + ", che non è nell'elenco dei comuni del Lazio");
    return t;
}

const std::vector<TComuneLazio>& ComuniLazio()
{
    static const std::vector<TComuneLazio> t = LeggiComuniLazio(
        vantor::FileDatiRiferimento("italian_municipalities.csv"), vantor::FileDatiRiferimento("lazio_seismic_subzones.csv"));
    return t;
}

int CercaComuneEsatto(const std::string& testo)
{
    const std::string cercato = Maiuscole(vantor::Rifila(testo, " "));
    const auto& t = ComuniLazio();
    for (std::size_t i = 1; i < t.size(); ++i)
        if (Maiuscole(t[i].Nome) == cercato) return static_cast<int>(i);
    return -1;
}

int CercaComuneNelTesto(const std::string& testo)
{
    std::string s;
    for (char c : Maiuscole(vantor::Rifila(testo, " "))) {
        if (c == ',' || c == '.') {
            s += ' ';
            s += c;
            s += ' ';
        } else
            s += c;
    }
    const auto& t = ComuniLazio();
    int trovati = 0, ultimo = -1;
    for (std::size_t i = 1; i < t.size(); ++i) {
        if (s.find(" " + Maiuscole(t[i].Nome) + " ") != std::string::npos) {
            ++trovati;
            ultimo = static_cast<int>(i);
        }
    }
    return trovati == 1 ? ultimo : -1;
}

TIdentificazioneComune IdentificaComuneLazio(const std::string& comuneSito, const std::string& comuneProgetto)
{
    TIdentificazioneComune r;
    int i = CercaComuneEsatto(comuneSito);
    if (i < 0) i = CercaComuneNelTesto(comuneSito);
    if (i < 0) i = CercaComuneEsatto(comuneProgetto);
    if (i < 0) i = CercaComuneNelTesto(comuneProgetto);
    if (i < 0) {
        // Kept as typed, never replaced by another municipality.
        std::string a = vantor::Utf8ToAnsi(comuneProgetto);
        if (a.size() > 200) a.resize(200);
        r.Comune = vantor::AnsiToUtf8(a);
        return r;
    }
    const auto& c = ComuniLazio()[static_cast<std::size_t>(i)];
    r.Indice = i;
    r.Comune = c.Nome;
    r.SottoZona = c.Zona;
    for (const auto& p : c.Parti) r.Scelte.push_back(p.Testo);
    return r;
}

TIdentificazioneComune IdentificaComuneLazio(const nubrel::TInputMovra& modello)
{
    const auto& dg = modello.DatiGenModello.StrutturaDatiGenerali;
    return IdentificaComuneLazio(dg.Sito.Comune, dg.Intestazione.Comune);
}

std::string SottoZonaDaScelta(const std::string& comune, int scelta, const std::string& attuale)
{
    for (const auto& c : ComuniLazio()) {
        if (c.Parti.empty() || c.Nome != comune) continue;
        if (scelta >= 0 && static_cast<std::size_t>(scelta) < c.Parti.size())
            return c.Parti[static_cast<std::size_t>(scelta)].Zona;
        // Nothing chosen: a municipality of two parts takes its other part,
        // Rome keeps what it had.
        return c.Parti.size() == 2 ? c.Parti[1].Zona : attuale;
    }
    return attuale;
}

const std::vector<std::string>& MunicipiRoma()
{
    static const std::vector<std::string> m = {"I",    "II",   "III",   "IV",   "V",   "VI",  "VII",
                                               "VIII", "IX",   "X",     "XI",   "XII", "XIII", "XV",
                                               "XVI",  "XVII", "XVIII", "XIX",  "XX",  "XX - Isola amministrativa"};
    return m;
}

} // namespace sitas
