/*
 * Keeps a preference page as named controls, sheets and grids, and moves values between them and a
 * TPreferenzeVerifiche record. A page first registers its controls, bindings and grids.
 * VisualizzaDati then runs the getters, loads the grids and calls AttivaEdit; LeggeDati runs the
 * setters and writes the grids back. Edits in between change only the page's own state, through
 * the Imposta methods. Text that does not fit is answered with a message and leaves the value as
 * it was, while an empty result means no error.
 */
#include "prefs/UFramePrefVer_Modello.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"

namespace prefs {

std::string TContestoModello::NomePiano(int i) const
{
    // A floor without a name, or outside the list, is shown by number, such as "Piano 3". The
    // bounds are tested first so that the element is read only if it exists.
    if (i >= 0 && i < static_cast<int>(NomiPiani.size()) && !NomiPiani[i].empty())
        return NomiPiani[i];
    return "Piano " + std::to_string(i);
}

std::string CaptionPagina(TTipoPagina t)
{
    switch (t) {
    case TTipoPagina::TP_Travi: return "Travi";
    case TTipoPagina::TP_Cordoli: return "Cordoli";
    case TTipoPagina::TP_Pilastri: return "Pilastri";
    case TTipoPagina::TP_Pareti: return "Pareti";
    case TTipoPagina::TP_Architravi: return "Architravi";
    case TTipoPagina::TP_Platee: return "Piastre";
    case TTipoPagina::TP_Solaitc: return "Solai";
    case TTipoPagina::TP_Plinti: return "Plinti";
    case TTipoPagina::TP_DatiGenerali: return "Dati generali";
    case TTipoPagina::TP_Ovrum: return "Ovrum";
    case TTipoPagina::TP_Geotecnica: return "Geotecnica e Equ. Glob.";
    case TTipoPagina::TP_Armature: return "Armature";
    case TTipoPagina::TP_Xlam: return "Xlam";
    case TTipoPagina::TP_DurAzLegno: return "Opzioni azioni utente";
    }
    return {};
}

std::string FormattaNumero(double v, int decimali)
{
    if (!std::isfinite(v))
        return "0";
    char b[64];
    // Decimals are held between 0 and 8, and snprintf cuts the text to fit the buffer.
    std::snprintf(b, sizeof b, "%.*f", std::clamp(decimali, 0, 8), v);
    std::string s = b;
    // With two decimals -0.004 prints as "-0.00" and becomes "0.00", while "-0.50" has a nonzero
    // digit and keeps its sign.
    if (s == "-0" || s.rfind("-0.", 0) == 0) {
        // "-0.00" reads as a sign the value does not have
        bool zero = std::all_of(s.begin() + 1, s.end(), [](char ch) { return ch == '0' || ch == '.'; });
        if (zero)
            s.erase(0, 1);
    }
    return s;
}

// Accepts a comma or a point as decimal separator and drops blanks, so "1 250,5" reads as 1250.5.
// "1.250,5" ends up with two points and is refused. strtod follows the C locale, so the parsing
// relies on that locale using a point.
std::optional<double> LeggiNumero(const std::string& testo)
{
    std::string t;
    for (char ch : testo)
        if (ch != ' ' && ch != '\t')
            t += ch == ',' ? '.' : ch;
    if (t.empty())
        return std::nullopt;
    char* fine = nullptr;
    const double v = std::strtod(t.c_str(), &fine);
    // The whole text must have been consumed, which refuses "12abc"; the second test refuses "inf"
    // and "nan", which strtod itself accepts.
    if (fine != t.c_str() + t.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::string TControllo::Testo() const
{
    return FormattaNumero(valore, intero ? 0 : decimali);
}

uint8_t BytePiano(const TPreferenzeVerifiche& p, int piano, int offset)
{
    // Floors run from 0 to 51. Only the floor is checked here; the offset is used as given and
    // must lie inside the floor's record.
    if (piano < 0 || piano > 51)
        vantor::LanciaRangeError(piano, 0, 51);
    return p.Piano[piano].b[offset];
}

void SetBytePiano(TPreferenzeVerifiche& p, int piano, int offset, uint8_t v)
{
    if (piano < 0 || piano > 51)
        vantor::LanciaRangeError(piano, 0, 51);
    p.Piano[piano].b[offset] = v;
}

// ---------------------------------------------------------------------------

TFramePrefVer::TFramePrefVer(TTipoPagina tipo, const TContestoModello& contesto) : c_(contesto), tipo_(tipo) {}

void TFramePrefVer::SettaContext() {}

TControllo& TFramePrefVer::C(const std::string& nome)
{
    // The first control with the name wins, so names must be unique within a page. An unknown name
    // throws, which means a binding to an unregistered control shows up at the first load or save.
    for (auto& c : controlli_)
        if (c.nome == nome)
            return c;
    throw std::out_of_range("controllo sconosciuto: " + nome);
}

const TControllo& TFramePrefVer::C(const std::string& nome) const
{
    return const_cast<TFramePrefVer*>(this)->C(nome);
}

TGriglia& TFramePrefVer::G(const std::string& nome)
{
    for (auto& g : griglie_)
        if (g.nome == nome)
            return g;
    throw std::out_of_range("griglia sconosciuta: " + nome);
}

TFramePrefVer::TFoglio& TFramePrefVer::F(const std::string& nome)
{
    for (auto& f : fogli_)
        if (f.nome == nome)
            return f;
    throw std::out_of_range("foglio sconosciuto: " + nome);
}

bool TFramePrefVer::Esiste(const std::string& nome) const
{
    return std::any_of(controlli_.begin(), controlli_.end(), [&](const TControllo& c) { return c.nome == nome; });
}

void TFramePrefVer::ImpostaFoglioVisibile(const std::string& foglio)
{
    // The new sheet is stored first so that an override of SettaContext can already see it.
    foglioVisibile_ = foglio;
    SettaContext();
}

TControllo& TFramePrefVer::Aggiungi(TControllo c)
{
    controlli_.push_back(std::move(c));
    return controlli_.back();
}

TControllo& TFramePrefVer::Spunta(const std::string& nome, const std::string& foglio, const std::string& caption)
{
    TControllo c;
    c.nome = nome;
    c.foglio = foglio;
    c.caption = caption;
    return Aggiungi(std::move(c));
}

TControllo& TFramePrefVer::Numero(const std::string& nome, const std::string& foglio, const std::string& caption,
                                  double min, double max, bool intero, const std::string& unita)
{
    TControllo c;
    c.nome = nome;
    c.foglio = foglio;
    c.caption = caption;
    c.tipo = TTipoControllo::Numero;
    c.min = min;
    c.max = max;
    c.intero = intero;
    c.unita = unita;
    return Aggiungi(std::move(c));
}

TControllo& TFramePrefVer::Lista(const std::string& nome, const std::string& foglio, const std::string& caption,
                                 std::vector<std::string> voci)
{
    TControllo c;
    c.nome = nome;
    c.foglio = foglio;
    c.caption = caption;
    c.tipo = TTipoControllo::Lista;
    c.voci = std::move(voci);
    // An empty list starts without a selection, any other on its first item. Items filled in later
    // do not move the index by themselves.
    c.indice = c.voci.empty() ? -1 : 0;
    return Aggiungi(std::move(c));
}

TControllo& TFramePrefVer::Radio(const std::string& nome, const std::string& foglio, const std::string& caption,
                                 std::vector<std::string> voci)
{
    TControllo& c = Lista(nome, foglio, caption, std::move(voci));
    c.tipo = TTipoControllo::Radio;
    return c;
}

TControllo& TFramePrefVer::PulsanteFessura(const std::string& nome, const std::string& foglio, int tipoCalcolo,
                                           int combinazione, const std::string& edit, const std::string& edit2)
{
    TControllo c;
    c.nome = nome;
    c.foglio = foglio;
    c.tipo = TTipoControllo::Pulsante;
    c.hint = "Calcola valore da normativa";
    // Keyed by the button's name, under which ApplicaFessura later finds the fields to fill;
    // registering the same name again replaces the entry.
    PulsantiFessura[nome] = {tipoCalcolo, combinazione, edit, edit2};
    return Aggiungi(std::move(c));
}

TGriglia& TFramePrefVer::Griglia(TGriglia g)
{
    griglie_.push_back(std::move(g));
    return griglie_.back();
}

void TFramePrefVer::Foglio(const std::string& nome, const std::string& caption)
{
    fogli_.push_back({nome, caption, true});
    // The first sheet registered becomes the visible one.
    if (foglioVisibile_.empty())
        foglioVisibile_ = nome;
}

void TFramePrefVer::Lega(TLegame l) { legami_.push_back(std::move(l)); }

// The single flag governs both directions: a disabled control is shown as off or on its first
// item, and is saved the same way. Numbers ignore it.
void TFramePrefVer::LegaGenerico(const std::string& controllo, std::function<double(const TPreferenzeVerifiche&)> get,
                                 std::function<void(TPreferenzeVerifiche&, double)> set, bool soloSeAbilitato)
{
    TLegame l;
    l.controllo = controllo;
    l.get = std::move(get);
    l.set = std::move(set);
    l.mostraSoloSeAbilitato = soloSeAbilitato;
    l.salvaSoloSeAbilitato = soloSeAbilitato;
    Lega(std::move(l));
}

// Rounds before checking the range, with halves going away from zero: 2.5 becomes 3, 255.4 is
// stored as 255, and 255.5 becomes 256 and is out of range. The wider overloads work alike with
// their own limits.
void TFramePrefVer::Assegna(uint8_t& b, double v)
{
    const double r = std::round(v);
    if (r < 0 || r > 255)
        vantor::LanciaRangeError(static_cast<long long>(r), 0, 255);
    b = static_cast<uint8_t>(r);
}

void TFramePrefVer::Assegna(int16_t& b, double v)
{
    const double r = std::round(v);
    if (r < -32768 || r > 32767)
        vantor::LanciaRangeError(static_cast<long long>(r), -32768, 32767);
    b = static_cast<int16_t>(r);
}

void TFramePrefVer::Assegna(int32_t& b, double v)
{
    const double r = std::round(v);
    if (r < -2147483648.0 || r > 2147483647.0)
        vantor::LanciaRangeError(static_cast<long long>(r), -2147483648LL, 2147483647LL);
    b = static_cast<int32_t>(r);
}

// Both ends are included, so 1 to 3 gives "1", "2", "3", and a start beyond the end gives an empty
// list. The step must be positive or the loop would not end.
std::vector<std::string> TFramePrefVer::Numeri(int da, int a, int passo)
{
    std::vector<std::string> v;
    for (int i = da; i <= a; i += passo)
        v.push_back(std::to_string(i));
    return v;
}

namespace {
int IndiceDiTesto(const std::vector<std::string>& voci, const std::string& t)
{
    for (std::size_t i = 0; i < voci.size(); ++i)
        if (voci[i] == t)
            return static_cast<int>(i);
    return -1;
}

double LeggiCampoPiano(const TPreferenzeVerifiche& p, int piano, const TColonnaGriglia& col)
{
    if (piano < 0 || piano > 51)
        vantor::LanciaRangeError(piano, 0, 51);
    // The column gives the byte offset and width: 2 is a signed integer, 4 a float, anything else
    // a single byte. memcpy is used because the offset need not be aligned for the wider types.
    const uint8_t* b = p.Piano[piano].b + col.offset;
    switch (col.byte) {
    case 2: {
        int16_t v;
        std::memcpy(&v, b, 2);
        return v;
    }
    case 4: {
        float v;
        std::memcpy(&v, b, 4);
        return v;
    }
    default: return *b;
    }
}

void ScriviCampoPiano(TPreferenzeVerifiche& p, int piano, const TColonnaGriglia& col, double v)
{
    if (piano < 0 || piano > 51)
        vantor::LanciaRangeError(piano, 0, 51);
    uint8_t* b = p.Piano[piano].b + col.offset;
    // Integers are rounded and clamped to the field instead of being refused as in Assegna, so
    // 40000 in a two-byte column is stored as 32767. Floats take the unrounded value.
    const double r = std::round(v);
    switch (col.byte) {
    case 2: {
        const int16_t x = static_cast<int16_t>(std::clamp(r, -32768.0, 32767.0));
        std::memcpy(b, &x, 2);
        break;
    }
    case 4: {
        const float x = static_cast<float>(v);
        std::memcpy(b, &x, 4);
        break;
    }
    default: *b = static_cast<uint8_t>(std::clamp(r, 0.0, 255.0)); break;
    }
}
} // namespace

std::string TGriglia::TestoCella(const TContestoModello& c, int riga, int col) const
{
    const double v = celle.at(riga).at(col);
    const TColonnaGriglia& k = colonne.at(col);
    switch (k.tipo) {
    case TTipoCella::Spunta: return v != 0 ? "1" : "0";
    case TTipoCella::Materiale: {
        // Materials are numbered from 1, so 1 shows the first steel. Zero or a number beyond the
        // list is shown as a plain number.
        const int i = static_cast<int>(v);
        if (i >= 1 && i <= static_cast<int>(c.Acciai.size()))
            return c.Acciai[i - 1];
        return FormattaNumero(v, 0);
    }
    case TTipoCella::Reale: return FormattaNumero(v, k.decimali);
    default: return FormattaNumero(v, 0);
    }
}

void TFramePrefVer::CaricaGriglia(TGriglia& g, const TPreferenzeVerifiche& p)
{
    // A grid with its own reader keeps the rows and cells the page gave it; only the values are
    // refreshed.
    if (g.leggi) {
        for (std::size_t r = 0; r < g.celle.size(); ++r)
            for (std::size_t k = 0; k < g.colonne.size(); ++k)
                g.celle[r][k] = g.leggi(p, static_cast<int>(r), static_cast<int>(k));
        return;
    }
    // Without a reader there is one row per floor, rebuilt on each load, from primoPiano up to and
    // including NumPiani: 1 and 3 give three rows.
    const int ultimo = c_.NumPiani;
    g.righe.clear();
    g.celle.clear();
    for (int piano = g.primoPiano; piano <= ultimo; ++piano) {
        if (piano > 51)
            vantor::LanciaRangeError(piano, 0, 51);
        g.righe.push_back(c_.NomePiano(piano));
        std::vector<double> riga;
        for (const auto& col : g.colonne)
            riga.push_back(LeggiCampoPiano(p, piano, col));
        g.celle.push_back(std::move(riga));
    }
}

void TFramePrefVer::ScriviGriglia(const TGriglia& g, TPreferenzeVerifiche& p) const
{
    for (std::size_t r = 0; r < g.celle.size(); ++r)
        for (std::size_t k = 0; k < g.colonne.size(); ++k) {
            if (g.scrivi)
                g.scrivi(p, static_cast<int>(r), static_cast<int>(k), g.celle[r][k]);
            else
                ScriviCampoPiano(p, g.primoPiano + static_cast<int>(r), g.colonne[k], g.celle[r][k]);
        }
}

void TFramePrefVer::VisualizzaDati(TPreferenzeVerifiche& p)
{
    // Pages must set the enabled state and the list items before this loop, because both decide
    // what a bound control shows.
    for (const auto& l : legami_) {
        TControllo& c = C(l.controllo);
        const double v = l.get(p);
        switch (c.tipo) {
        case TTipoControllo::Spunta: c.spunta = v != 0 && (!l.mostraSoloSeAbilitato || c.abilitato); break;
        case TTipoControllo::Numero: c.valore = v; break;
        case TTipoControllo::Pulsante: break;
        case TTipoControllo::Lista:
        case TTipoControllo::Radio:
            if (l.modo == TModoLegame::VoceNumero) {
                // The number is kept even if no item matches it, so that LeggeDati can write it
                // back unchanged.
                c.valore = v;
                c.indice = IndiceDiTesto(c.voci, FormattaNumero(v, 0));
            } else {
                // With an offset of 1, a stored 3 selects index 2. A value outside the items
                // selects nothing, except that a disabled control whose binding asks for it goes
                // to the first item.
                const int i = static_cast<int>(std::lround(v)) - l.offsetIndice;
                c.indice = (i >= 0 && i < static_cast<int>(c.voci.size()) && (!l.mostraSoloSeAbilitato || c.abilitato))
                               ? i
                               : (l.mostraSoloSeAbilitato && !c.abilitato ? 0 : -1);
            }
            break;
        }
    }
    for (auto& g : griglie_)
        CaricaGriglia(g, p);
    // Comes last because which fields are enabled can depend on the values just loaded.
    AttivaEdit();
}

void TFramePrefVer::LeggeDati(TPreferenzeVerifiche& p)
{
    for (const auto& l : legami_) {
        const TControllo& c = C(l.controllo);
        switch (c.tipo) {
        case TTipoControllo::Spunta: l.set(p, (c.spunta && (!l.salvaSoloSeAbilitato || c.abilitato)) ? 1 : 0); break;
        // Numbers are saved even while their field is disabled.
        case TTipoControllo::Numero: l.set(p, c.valore); break;
        case TTipoControllo::Pulsante: break;
        case TTipoControllo::Lista:
        case TTipoControllo::Radio:
            if (l.modo == TModoLegame::VoceNumero) {
                // A list without selection keeps the number it was shown with.
                l.set(p, c.indice >= 0 ? *LeggiNumero(c.voci[c.indice]) : c.valore);
            } else {
                // With an offset of 1, a disabled list saves its first item as 1, while an enabled
                // list without a selection saves a plain 0.
                const int i = (l.salvaSoloSeAbilitato && !c.abilitato) ? 0 : c.indice;
                l.set(p, i < 0 ? 0 : i + l.offsetIndice);
            }
            break;
        }
    }
    for (const auto& g : griglie_)
        ScriviGriglia(g, p);
}

void TFramePrefVer::ImpostaSpunta(const std::string& nome, bool v)
{
    TControllo& c = C(nome);
    c.spunta = v;
    // Runs after the new state is stored, so whatever reacts to the click sees it.
    Click(nome);
}

void TFramePrefVer::ImpostaIndice(const std::string& nome, int indice)
{
    TControllo& c = C(nome);
    // -1 is allowed and clears the selection.
    if (indice < -1 || indice >= static_cast<int>(c.voci.size()))
        vantor::LanciaRangeError(indice, -1, static_cast<long long>(c.voci.size()) - 1);
    c.indice = indice;
    // Items that read as numbers also update valore. Clearing the selection leaves the earlier
    // number there.
    if (indice >= 0)
        if (auto v = LeggiNumero(c.voci[indice]))
            c.valore = *v;
    Click(nome);
}

namespace {
std::string Intervallo(double min, double max, bool intero, bool zero)
{
    // Whole bounds print without decimals, others with two: 0 to 0.01 reads "da 0.00 a 0.01". Zero
    // is mentioned separately only if the range does not already reach it.
    const int d = intero ? 0 : (std::floor(min) == min && std::floor(max) == max ? 0 : 2);
    std::string s = "da " + FormattaNumero(min, d) + " a " + FormattaNumero(max, d);
    if (zero && min > 0)
        s += ", oppure 0";
    return s;
}
std::string NomeCampo(const TControllo& c)
{
    return c.caption.empty() ? c.nome : c.caption;
}
} // namespace

std::optional<std::string> TFramePrefVer::ImpostaTesto(const std::string& nome, const std::string& testo)
{
    TControllo& c = C(nome);
    const auto v = LeggiNumero(testo);
    const std::string campo = "«" + NomeCampo(c) + "»";
    const std::string ammessi = Intervallo(c.min, c.max, c.intero, c.zeroAmmesso);
    if (!v)
        return "Il campo " + campo + " richiede un numero (" + ammessi + "): «" + testo + "» non è valido.";
    // Zero can be allowed outside the range: with a minimum of 5 it passes, while 3 is refused.
    // All tests come before the assignment, so a refused text changes nothing and triggers no
    // click.
    const bool zeroOk = c.zeroAmmesso && *v == 0;
    if (c.intero && std::floor(*v) != *v)
        return "Il campo " + campo + " richiede un numero intero (" + ammessi + ").";
    if (!zeroOk && (*v < c.min || *v > c.max))
        return "Il campo " + campo + " accetta valori " + ammessi + ": " + FormattaNumero(*v, c.intero ? 0 : c.decimali) +
               " non è ammesso.";
    c.valore = *v;
    Click(nome);
    return std::nullopt;
}

std::optional<std::string> TFramePrefVer::ImpostaCella(const std::string& griglia, int riga, int col,
                                                       const std::string& testo)
{
    TGriglia& g = G(griglia);
    if (riga < 0 || riga >= static_cast<int>(g.celle.size()))
        vantor::LanciaRangeError(riga, 0, static_cast<long long>(g.celle.size()) - 1);
    if (col < 0 || col >= static_cast<int>(g.colonne.size()))
        vantor::LanciaRangeError(col, 0, static_cast<long long>(g.colonne.size()) - 1);
    // A cell that cannot be selected is skipped without a message, so an empty result does not
    // prove that the cell changed.
    if (g.selezionabile && !g.selezionabile(riga, col))
        return std::nullopt;
    const TColonnaGriglia& k = g.colonne[col];
    const std::string campo = "«" + k.header + "» (" + g.righe.at(riga) + ")";
    double v = 0;
    switch (k.tipo) {
    case TTipoCella::Spunta:
        // Any other text counts as not ticked; there is no error for this type.
        v = (testo == "1" || testo == "true" || testo == "Sì" || testo == "S") ? 1 : 0;
        break;
    case TTipoCella::Materiale: {
        const auto it = std::find(c_.Acciai.begin(), c_.Acciai.end(), testo);
        if (it == c_.Acciai.end())
            return "Il campo " + campo + " richiede uno dei materiali acciaio del modello.";
        // Stored from 1, matching the way TestoCella looks the name up.
        v = static_cast<double>(it - c_.Acciai.begin()) + 1;
        break;
    }
    case TTipoCella::Lista: {
        if (IndiceDiTesto(k.voci, testo) < 0) {
            std::string s = "Il campo " + campo + " accetta solo i valori dell'elenco";
            if (!k.voci.empty())
                s += " (da " + k.voci.front() + " a " + k.voci.back() + ")";
            return s + ": «" + testo + "» non è ammesso.";
        }
        // The text equals one of the items at this point, so the items of such a column must
        // themselves be numeric.
        v = *LeggiNumero(testo);
        break;
    }
    case TTipoCella::Intero:
    case TTipoCella::Reale: {
        // The limits follow the storage width: 0 to 32767 for two bytes, ±10,000,000 for a float
        // and 0 to 255 for one byte. This keeps accepted values clear of the clamping in
        // ScriviCampoPiano.
        const double lo = k.byte == 2 ? 0 : (k.byte == 4 ? -1e7 : 0);
        const double hi = k.byte == 2 ? 32767 : (k.byte == 4 ? 1e7 : 255);
        const auto n = LeggiNumero(testo);
        const std::string ammessi = "da " + FormattaNumero(lo, 0) + " a " + FormattaNumero(hi, 0);
        if (!n)
            return "Il campo " + campo + " richiede un numero (" + ammessi + "): «" + testo + "» non è valido.";
        if (k.tipo == TTipoCella::Intero && std::floor(*n) != *n)
            return "Il campo " + campo + " richiede un numero intero (" + ammessi + ").";
        if (*n < lo || *n > hi)
            return "Il campo " + campo + " accetta valori " + ammessi + ": " + testo + " non è ammesso.";
        v = *n;
        break;
    }
    }
    g.celle[riga][col] = v;
    return std::nullopt;
}

std::optional<std::string> TFramePrefVer::AssegnaATutti(const std::string& griglia, int col, const std::string& testo)
{
    TGriglia& g = G(griglia);
    // Stops at the first error, and rows already handled keep the new value. Rows whose cell
    // cannot be selected are passed over.
    for (int r = 0; r < static_cast<int>(g.celle.size()); ++r)
        if (auto e = ImpostaCella(griglia, r, col, testo))
            return e;
    return std::nullopt;
}

void TFramePrefVer::ApplicaFessura(const std::string& pulsante, float valore, float valore2)
{
    const auto it = PulsantiFessura.find(pulsante);
    if (it == PulsantiFessura.end())
        return;
    // A button may fill one field or two; an empty name means that result is not used. The value
    // is set directly, without the range test or the click of ImpostaTesto.
    if (!it->second.editValore.empty())
        C(it->second.editValore).valore = valore;
    if (!it->second.editValore2.empty())
        C(it->second.editValore2).valore = valore2;
}

} // namespace prefs
