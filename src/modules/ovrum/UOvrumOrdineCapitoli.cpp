/*
 * Keeps the order of the report's chapters: it reads and writes order files, edits the list and
 * settles which order applies. The list is a flat vector in tree order, where an entry's
 * sub-entries follow it directly with a greater level, so removing or moving an entry works on one
 * contiguous range found by Fine. A stored order goes through LeggiOrdineCapitoli and Carica into
 * the list, and comes back through Ordine and ScriviOrdineCapitoli. Chapter codes are places in
 * the base table plus one, and the parent links of the base tree are worked out from the levels of
 * that table.
 */
#include "modules/ovrum/UOvrumOrdineCapitoli.h"

#include <algorithm>
#include <system_error>

#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"

namespace fs = std::filesystem;

namespace ovrum {

// A row's place fixes its code, and codes are stored in order files, so moving or inserting a row
// changes what saved files mean. "Livelli" is at index 5, so its code is 6; its parent is the
// nearest earlier row of level 1, "Descrizione geometrica", code 5.
const std::array<TCapitoloBase, NumCapitoli> CapitoliBase = {{
    {"Oggetto", 1}, {"Soggetti interessati", 1}, {"Localizzazione", 1}, {"Tipologia della costruzione", 1},
    {"Descrizione geometrica", 1}, {"Livelli", 2}, {"Prospetti", 2}, {"Sezioni, Assonometrie, Altro", 2},
    {"Confini", 1}, {"Interferenze", 1}, {"Caratteristiche geologiche e del sito", 1},
    {"Normative di riferimento", 1}, {"Descrizione modello strutturale", 1}, {"Caratteristiche dei materiali", 1},
    {"Vita nominale", 1}, {"Classe d'uso", 1}, {"Azioni sulla struttura", 1},
    {"Stati limite e prestazioni attese di esercizio", 1}, {"Elementi in c.a.", 2}, {"Elementi in c.a. - SLU", 3},
    {"Elementi in c.a. - SLE", 3}, {"Elementi in acciaio", 2}, {"Elementi in acciaio - Verifiche", 3},
    {"Elementi in legno", 2}, {"Elementi in legno - Verifiche", 3}, {"Elementi in muratura", 2},
    {"Elementi in muratura - SLU", 3}, {"Elementi in muratura armata", 2}, {"Elementi in muratura armata - SLU", 3},
    {"Solai e Balconi", 2}, {"Solai e Balconi - SLU", 3}, {"Solai e Balconi - SLE", 3}, {"Plinti", 2},
    {"Plinti - SLU", 3}, {"Plinti - SLE", 3}, {"Pali di fondazione", 2}, {"Pali di fondazione - SLU", 3},
    {"Pali di fondazione - SLE", 3}, {"Verifiche geotecniche", 2}, {"Verifica a Stato Limite di Danno", 2},
    {"Tipo di analisi svolta", 1}, {"Teoria verifiche Stati Limite", 1}, {"Combinazioni di Carico adottate", 1},
    {"Origine e caratteristiche dei codici di calcolo", 1}, {"Responsabilità e competenze", 1},
    {"Test di validazione", 1}, {"Riassunto dei risultati", 1}, {"Allegati", 1},
}};

int CodiceCapitolo(const std::string& titolo)
{
    for (int i = 0; i < NumCapitoli; ++i)
        if (titolo == CapitoliBase[static_cast<std::size_t>(i)].titolo)
            return i + 1;
    return 0;
}

bool CapitoloGruppo(int codice)
{
    // These are the level 2 rows directly followed by level 3 rows. Codes 5 and 18 also have
    // sub-chapters but are not counted here, and 39 and 40 are level 2 without any. The numbers
    // follow the table above.
    return codice == 19 || codice == 22 || codice == 24 || codice == 26 || codice == 28 || codice == 30 ||
           codice == 33 || codice == 36;
}

namespace {

const TCapitoloBase* Base(int codice)
{
    // A null result doubles as the test for an unknown code, which Carica and InserisciSingolo
    // rely on.
    return codice >= 1 && codice <= NumCapitoli ? &CapitoliBase[static_cast<std::size_t>(codice - 1)] : nullptr;
}
int LivelloBase(int codice) { return Base(codice) ? Base(codice)->livello : 1; }

// The ancestor of a base chapter at a level above its own, 0 when none.
int AntenatoBase(int codice, int livello)
{
    // Walks back to the nearest row of the wanted level. For code 20, level 2 gives 19 at once,
    // while level 1 passes over 19 and gives 18. A shallower row met first means that no such
    // ancestor exists.
    for (int k = codice - 1; k >= 1; --k)
        if (LivelloBase(k) == livello)
            return k;
        else if (LivelloBase(k) < livello)
            return 0;
    return 0;
}

} // namespace

OrdineCapitoli OrdineCapitoli::Completo()
{
    // Titles stay empty here, and Carica skips positions without a title, so this order does not
    // fill a list.
    OrdineCapitoli o;
    for (int i = 0; i < NumCapitoli; ++i)
        o.Codici[static_cast<std::size_t>(i)] = i + 1;
    return o;
}

void ScriviOrdineCapitoli(const fs::path& file, const OrdineCapitoli& o)
{
    vantor::TFlussoMemoria m;
    // The 48 title blocks come before the codes: 48 x 101 = 4,848 bytes, then 48 x 4 = 192,
    // together the 5,040 that the reader demands.
    for (const auto& t : o.Titoli) {
        // The title cut to 100 characters; the bytes after it stay zero.
        vantor::TFlussoMemoria s;
        s.ScriviShortString(t, 100);
        m.ScriviBytes(s.Dati().data(), s.Dati().size());
    }
    for (int32_t c : o.Codici)
        m.ScriviInteger(c);
    try {
        m.SalvaSuFile(file);
    } catch (const vantor::EMovra&) {
        throw vantor::EErroreIO("Impossibile scrivere l'ordine dei capitoli \"" + file.filename().string() + "\"");
    }
}

OrdineCapitoli LeggiOrdineCapitoli(const fs::path& file)
{
    vantor::TFlussoMemoria m;
    try {
        m.CaricaDaFile(file);
    } catch (const vantor::EMovra&) {
        throw vantor::EErroreIO("Impossibile leggere l'ordine dei capitoli \"" + file.filename().string() + "\"");
    }
    // The exact size is checked before the fields are read, so the fixed sequence of 48 titles and
    // 48 codes fits the data.
    if (m.Dimensione() != static_cast<int64_t>(OrdineCapitoli::Dimensione))
        throw vantor::EFileDanneggiato("Il file dell'ordine dei capitoli \"" + file.filename().string() +
                                       "\" è danneggiato");
    OrdineCapitoli o;
    for (auto& t : o.Titoli)
        t = m.LeggiShortString(100);
    for (auto& c : o.Codici)
        c = m.LeggiInteger();
    return o;
}

bool TElencoCapitoli::Presente(int codice) const
{
    return std::any_of(voci_.begin(), voci_.end(), [&](const TVoceCapitolo& v) { return v.codice == codice; });
}

void TElencoCapitoli::Carica(const OrdineCapitoli& o)
{
    voci_.clear();
    // The codes of skipped positions are kept too; Ordine falls back on them.
    caricati_ = o.Codici;
    int primo = -1, secondo = -1;
    for (int p = 0; p < NumCapitoli; ++p) {
        const auto& t = o.Titoli[static_cast<std::size_t>(p)];
        const int codice = o.Codici[static_cast<std::size_t>(p)];
        if (t.empty() || !Base(codice) || Presente(codice))
            continue;
        const int liv = LivelloBase(codice);
        // The parent is the last level 1 or level 2 entry met so far. A "Livelli" that comes
        // before any level 1 chapter gets -1 and is placed at the top level.
        const int genitore = liv == 1 ? -1 : liv == 2 ? primo : secondo;
        const int pos = AggiungiFiglio(genitore, codice);
        voci_[static_cast<std::size_t>(pos)].titolo = t;
        if (liv == 1) {
            primo = pos;
            // A new top chapter closes the open group, so a later level 3 entry cannot join a
            // group of the chapter before.
            secondo = -1;
        } else if (liv == 2) {
            secondo = pos;
        }
    }
}

OrdineCapitoli TElencoCapitoli::Ordine() const
{
    OrdineCapitoli o;
    for (std::size_t p = 0; p < voci_.size() && p < NumCapitoli; ++p) {
        o.Titoli[p] = voci_[p].titolo;
        // The code comes from the shown title, not from the entry's own code; 0 means that the
        // text is not in the base list.
        const int c = CodiceCapitolo(voci_[p].titolo);
        o.Codici[p] = c != 0 ? c : caricati_[p];
    }
    return o;
}

int TElencoCapitoli::Fine(int pos) const
{
    // With levels 1, 2, 3, 3, 2 the entry at 1 ends at 4. The position must be valid.
    int e = pos + 1;
    const int liv = voci_[static_cast<std::size_t>(pos)].livello;
    while (e < static_cast<int>(voci_.size()) && voci_[static_cast<std::size_t>(e)].livello > liv)
        ++e;
    return e;
}

int TElencoCapitoli::Genitore(int pos) const
{
    const int liv = voci_[static_cast<std::size_t>(pos)].livello;
    for (int k = pos - 1; k >= 0; --k)
        if (voci_[static_cast<std::size_t>(k)].livello < liv)
            return k;
    return -1;
}

int TElencoCapitoli::CercaTitolo(const std::string& titolo) const
{
    for (int k = static_cast<int>(voci_.size()) - 1; k >= 0; --k)
        if (voci_[static_cast<std::size_t>(k)].titolo == titolo)
            return k;
    return -1;
}

int TElencoCapitoli::AggiungiFiglio(int genitore, int codice)
{
    // The code must be valid, since the base row is used unchecked. The entry becomes the parent's
    // last child, one level below it, and later positions shift by one.
    TVoceCapitolo v{codice, Base(codice)->titolo, 1};
    int pos = static_cast<int>(voci_.size());
    if (genitore >= 0) {
        v.livello = voci_[static_cast<std::size_t>(genitore)].livello + 1;
        pos = Fine(genitore);
    }
    voci_.insert(voci_.begin() + pos, v);
    return pos;
}

void TElencoCapitoli::InserisciSingolo(int codice)
{
    if (!Base(codice) || Presente(codice))
        return;
    const int liv = LivelloBase(codice);
    // The missing ancestors first, looked up by their titles.
    int genitore = -1;
    // Ancestors are handled from the outermost inwards, because the one just found or added is the
    // parent of the next.
    for (int l = 1; l < liv; ++l) {
        const int a = AntenatoBase(codice, l);
        if (a == 0)
            continue;
        int pos = CercaTitolo(CapitoliBase[static_cast<std::size_t>(a - 1)].titolo);
        if (pos < 0)
            pos = AggiungiFiglio(genitore, a);
        genitore = pos;
    }
    const int pos = AggiungiFiglio(genitore, codice);
    // A group brings its whole subtree in its base order.
    int ultimoPerLivello[4] = {-1, -1, -1, -1};
    ultimoPerLivello[liv] = pos;
    // Runs until a chapter that is not deeper than the inserted one: for 18 it covers 19 to 40.
    // Parent positions stay right, as children are inserted after them.
    for (int k = codice + 1; k <= NumCapitoli && LivelloBase(k) > liv; ++k) {
        if (Presente(k))
            continue;
        const int l = LivelloBase(k);
        ultimoPerLivello[l] = AggiungiFiglio(ultimoPerLivello[l - 1], k);
    }
}

void TElencoCapitoli::InserisciTutti()
{
    // Codes that a group has already brought are found present and left alone.
    for (int k = 1; k <= NumCapitoli; ++k)
        InserisciSingolo(k);
}

void TElencoCapitoli::EliminaSingolo(int pos)
{
    if (pos < 0 || pos >= static_cast<int>(voci_.size()))
        return;
    voci_.erase(voci_.begin() + pos, voci_.begin() + Fine(pos));
}

int TElencoCapitoli::MuoviSu(int pos)
{
    if (pos <= 0 || pos >= static_cast<int>(voci_.size()))
        return pos;
    const int liv = voci_[static_cast<std::size_t>(pos)].livello;
    int prec = pos - 1;
    // Steps over the sub-entries of the previous sibling. Stopping on a shallower entry means that
    // this is the first child, which stays where it is.
    while (prec >= 0 && voci_[static_cast<std::size_t>(prec)].livello > liv)
        --prec;
    if (prec < 0 || voci_[static_cast<std::size_t>(prec)].livello != liv)
        return pos;
    const int fine = Fine(pos);
    std::rotate(voci_.begin() + prec, voci_.begin() + pos, voci_.begin() + fine);
    return prec;
}

int TElencoCapitoli::MuoviGiu(int pos)
{
    if (pos < 0 || pos >= static_cast<int>(voci_.size()))
        return pos;
    const int succ = Fine(pos);
    if (succ >= static_cast<int>(voci_.size()) ||
        voci_[static_cast<std::size_t>(succ)].livello != voci_[static_cast<std::size_t>(pos)].livello)
        return pos;
    const int fineSucc = Fine(succ);
    std::rotate(voci_.begin() + pos, voci_.begin() + succ, voci_.begin() + fineSucc);
    // The two neighbouring ranges have swapped, so the entry moves by the length of the next one:
    // an entry at 2 whose successor spans 4 to 6 lands at 2 + 3 = 5.
    return pos + (fineSucc - succ);
}

std::vector<std::string> FileOrdiniCapitoli(const fs::path& cartella)
{
    std::vector<std::string> r;
    std::error_code ec;
    // With the error code a missing folder gives an empty list instead of an exception.
    for (const auto& e : fs::directory_iterator(cartella, ec))
        if (e.is_regular_file() && e.path().extension() == ".imp")
            r.push_back(e.path().filename().string());
    return r;
}

int32_t LeggiIndiceOrdine(const fs::path& cartella, int32_t predefinito)
{
    const fs::path f = cartella / NomeFileIndiceOrdine;
    if (!fs::is_regular_file(f))
        return predefinito;
    vantor::TFlussoMemoria m;
    m.CaricaDaFile(f);
    if (m.Dimensione() != 4)
        throw vantor::EFileDanneggiato("Il file \"" + std::string(NomeFileIndiceOrdine) + "\" è danneggiato");
    return m.LeggiInteger();
}

void ScriviIndiceOrdine(const fs::path& cartella, int32_t indice)
{
    vantor::TFlussoMemoria m;
    m.ScriviInteger(indice);
    try {
        m.SalvaSuFile(cartella / NomeFileIndiceOrdine);
    } catch (const vantor::EMovra&) {
        throw vantor::EErroreIO("Impossibile scrivere il file \"" + std::string(NomeFileIndiceOrdine) + "\"");
    }
}

OrdineCapitoli OrdineInVigore(const fs::path& cartella, int32_t indice)
{
    const auto file = FileOrdiniCapitoli(cartella);
    if (file.empty()) {
        TElencoCapitoli e;
        e.InserisciTutti();
        const OrdineCapitoli o = e.Ordine();
        ScriviOrdineCapitoli(cartella / "impostazioni.imp", o);
        // No entry was selected when the default was saved.
        ScriviIndiceOrdine(cartella, -1);
        return o;
    }
    // The index counts in the listing just read; -1, or a place past its end, selects no file.
    if (indice < 0 || indice >= static_cast<int32_t>(file.size()))
        return OrdineCapitoli::Completo();
    TElencoCapitoli e;
    const OrdineCapitoli letto = LeggiOrdineCapitoli(cartella / file[static_cast<std::size_t>(indice)]);
    e.Carica(letto);
    // The order in force is the record as read.
    return letto;
}

} // namespace ovrum
