/*
 * Keeps one SI-ERC data file in memory as an array of values per section, takes the pages' edits
 * and writes the file back. Apri fills a fresh object through PosizioniSezioni, which leaves
 * CaricamentoDati set, and the four editing methods refuse to work until that flag is cleared from
 * outside. Their edits meet in sezioni_, in the marks of segnati_ and in DatiModificati, which
 * Chiudi reads to decide whether the lines ScriviSezioni rebuilds replace the file.
 */
#include "modules/sierc/UModuloSierc.h"

#include <cctype>

#include <fmt/format.h>

#include "platform/vantor/Errori.h"

namespace fs = std::filesystem;

namespace sierc {

bool NumeroCampoSierc(const std::string& digitato, std::string& valore)
{
    std::size_t a = 0, b = digitato.size();
    while (a < b && std::isspace(static_cast<unsigned char>(digitato[a])))
        ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(digitato[b - 1])))
        --b;
    std::string t = digitato.substr(a, b - a);
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    int cifre = 0, punti = 0;
    for (; i < t.size(); ++i) {
        char& c = t[i];
        if (c == ',')
            c = '.';
        if (c == '.')
            ++punti;
        else if (std::isdigit(static_cast<unsigned char>(c)))
            ++cifre;
        else
            return false;
    }
    if (cifre == 0 || punti > 1)
        return false;
    // Written as the generator writes its numbers: no "+", no bare point.
    if (!t.empty() && t[0] == '+')
        t.erase(0, 1);
    if (t.back() == '.')
        t.pop_back();
    // From here on the text has at least one digit and no "+", so t[inizio] exists. Typed " +,50 "
    // is trimmed to "+,50", becomes "+.50", loses its sign and gets a zero at position 0: "0.50".
    // With a minus sign the zero goes in at position 1, after the sign.
    const std::size_t inizio = !t.empty() && t[0] == '-' ? 1 : 0;
    if (t[inizio] == '.')
        t.insert(inizio, "0");
    valore = std::move(t);
    return true;
}

void TModuloSierc::Apri(const fs::path& nomeFile)
{
    // Reading and splitting work on a separate object, and both can throw. The move comes last, so
    // a failure leaves this object with the content it had before the call.
    TModuloSierc nuovo;
    nuovo.NomeFile = nomeFile;
    nuovo.RigheSierc = LeggiRigheFile(nomeFile);
    nuovo.PosizioniSezioni();
    *this = std::move(nuovo);
}

void TModuloSierc::PosizioniSezioni()
{
    const auto sezioni = LeggiSezioniSierc(RigheSierc, true);
    std::size_t lette = 0;
    for (const auto& s : sezioni)
        lette += 2 + s.Valori.size();
    // A section takes two lines, header and count, besides its values. Sections of 3 and 0 values
    // use 5 + 2 = 7 lines, so a file of 9 lines leaves a tail of 2, accepted only when those are
    // the two trailer lines.
    const std::size_t coda = RigheSierc.size() - lette;
    // Only the window's own trailer may follow the last section.
    if (coda != 0 && !(coda == 2 && RigheSierc[lette] == RigaFineSezioniSierc && RigheSierc.back() == RigaSalvatoSierc))
        throw vantor::EMovra(fmt::format("File SI-ERC danneggiato: {} righe dopo l'ultima sezione.", coda));
    for (std::size_t k = 0; k < sezioni.size(); ++k)
        sezioni_[k] = sezioni[k].Valori;
    Salvato = coda == 2;
    PresenzaCA = true;
    PresenzaPareti = true;
    segnati_.clear();
    DatiModificati = false;
    CaricamentoDati = true;
}

std::vector<std::string> TModuloSierc::ScriviSezioni() const
{
    std::vector<std::string> righe;
    for (std::size_t k = 0; k < sezioni_.size(); ++k) {
        righe.emplace_back(IntestazioniSezioniSierc[k]);
        AccodaValoriSezione(sezioni_[k], righe);
    }
    righe.emplace_back(RigaFineSezioniSierc);
    righe.emplace_back(RigaSalvatoSierc);
    return righe;
}

int TModuloSierc::Chiudi(bool importa)
{
    if (!DatiModificati || !importa)
        return RisultatoNessunaModifica;
    auto righe = ScriviSezioni();
    ScriviRigheFile(NomeFile, righe);
    // The lines in memory and the two flags change after the write has returned. If it throws,
    // DatiModificati stays set and another call of Chiudi tries again.
    RigheSierc = std::move(righe);
    Salvato = true;
    DatiModificati = false;
    return RisultatoModificheImportate;
}

bool TModuloSierc::Posizione(int sezione, std::size_t indice) const
{
    return sezione >= 0 && sezione < NumSezioniSierc && indice < sezioni_[static_cast<std::size_t>(sezione)].size();
}

bool TModuloSierc::ImpostaTesto(int sezione, std::size_t indice, const std::string& testo)
{
    if (CaricamentoDati || !Posizione(sezione, indice))
        return false;
    // The mark goes before the comparison, so typing the stored value again after a wrong entry
    // clears the mark without counting as a change.
    segnati_.erase({sezione, indice});
    auto& v = sezioni_[static_cast<std::size_t>(sezione)][indice];
    if (v != testo) {
        v = testo;
        DatiModificati = true;
    }
    return true;
}

bool TModuloSierc::ImpostaNumero(int sezione, std::size_t indice, const std::string& digitato)
{
    if (CaricamentoDati || !Posizione(sezione, indice))
        return false;
    std::string valore;
    if (!NumeroCampoSierc(digitato, valore)) {
        segnati_.insert({sezione, indice});
        return false;
    }
    return ImpostaTesto(sezione, indice, valore);
}

bool TModuloSierc::InserisciValori(int sezione, std::size_t indice, const std::vector<std::string>& valori)
{
    if (CaricamentoDati || sezione < 0 || sezione >= NumSezioniSierc)
        return false;
    auto& v = sezioni_[static_cast<std::size_t>(sezione)];
    if (indice > v.size())
        return false;
    v.insert(v.begin() + static_cast<std::ptrdiff_t>(indice), valori.begin(), valori.end());
    std::erase_if(segnati_, [&](const auto& s) { return s.first == sezione; });
    DatiModificati = DatiModificati || !valori.empty();
    return true;
}

bool TModuloSierc::TogliValori(int sezione, std::size_t indice, std::size_t quanti)
{
    if (CaricamentoDati || sezione < 0 || sezione >= NumSezioniSierc)
        return false;
    auto& v = sezioni_[static_cast<std::size_t>(sezione)];
    // The order of the two tests matters: the subtraction is unsigned and would wrap if indice
    // were beyond the size. With 5 values and indice 3, taking 2 is accepted and taking 3 is
    // refused.
    if (indice > v.size() || quanti > v.size() - indice)
        return false;
    v.erase(v.begin() + static_cast<std::ptrdiff_t>(indice), v.begin() + static_cast<std::ptrdiff_t>(indice + quanti));
    std::erase_if(segnati_, [&](const auto& s) { return s.first == sezione; });
    DatiModificati = DatiModificati || quanti > 0;
    return true;
}

bool TModuloSierc::CampoSegnato(int sezione, std::size_t indice) const
{
    return segnati_.count({sezione, indice}) != 0;
}

const std::string& TModuloSierc::Valore(int sezione, std::size_t indice) const
{
    // Callers count sections from 0, the message from 1: a bad position in section 0 is reported
    // as section 1, while the value's index is printed as passed.
    if (!Posizione(sezione, indice))
        throw vantor::EMovra(fmt::format("Valore {} della sezione {} del file SI-ERC inesistente.", indice, sezione + 1));
    return sezioni_[static_cast<std::size_t>(sezione)][indice];
}

void TModuloSierc::ValoreCompilato(int sezione, std::size_t indice, const std::string& testo)
{
    if (Posizione(sezione, indice))
        sezioni_[static_cast<std::size_t>(sezione)][indice] = testo;
}

const std::vector<std::string>& TModuloSierc::Sezione(int sezione) const
{
    if (sezione < 0 || sezione >= NumSezioniSierc)
        throw vantor::EMovra(fmt::format("Sezione {} del file SI-ERC inesistente.", sezione + 1));
    return sezioni_[static_cast<std::size_t>(sezione)];
}

} // namespace sierc
