#include "report/engine/UTabellaRelazione.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/vantor/Errori.h"
#include "platform/vantor/Rtfdoc.h"

namespace report {

TEsitoRel EsitoCoefficienteRel(float s)
{
    return !std::isnan(s) && s >= 1.0f ? TEsitoRel::Superata : TEsitoRel::NonSuperata;
}

TEsitoRel EsitoRapportoDomandaRel(double r)
{
    return !std::isnan(r) && r <= 1.0 ? TEsitoRel::Superata : TEsitoRel::NonSuperata;
}

TEsitoRel EsitoSezioneParetiRel(float s) { return s > 1.001f ? TEsitoRel::Superata : TEsitoRel::NonSuperata; }

TEsitoRel EsitoCoefficienteSolaioRel(double cs) { return cs < 1 ? TEsitoRel::NonSuperata : TEsitoRel::Superata; }

TEsitoRel EsitoInsiemeRel(std::initializer_list<TEsitoRel> esiti)
{
    bool alcuno = false;
    for (TEsitoRel e : esiti) {
        if (e == TEsitoRel::NonSuperata)
            return e;
        alcuno = alcuno || e == TEsitoRel::Superata;
    }
    return alcuno ? TEsitoRel::Superata : TEsitoRel::NonApplicabile;
}

const char* TestoEsitoRel(TEsitoRel e)
{
    switch (e) {
    case TEsitoRel::Superata: return "V";
    case TEsitoRel::NonSuperata: return "NV";
    case TEsitoRel::NonApplicabile: return "-";
    }
    return "-";
}

TCellaRel TCellaRel::Intero(long long v) { return TCellaRel(FormatoRel("%lld", v)); }

TCellaRel TCellaRel::Numero(double v, const char* formato)
{
    TCellaRel c;
    c.tipo_ = Tipo::Numero;
    // A zero never prints with a sign ("-0.00" beside the true zeros).
    c.valore_ = v + 0.0;
    c.formato_ = formato;
    return c;
}

TCellaRel TCellaRel::Coefficiente(float s, const char* formato)
{
    if (std::isnan(s) || s > 10000.0f)
        return NonApplicabile();
    TCellaRel c = Numero(s, formato);
    c.tipo_ = Tipo::Coefficiente;
    return c;
}

std::string TestoRapportoCordaRel(float s, float domanda)
{
    if (std::isnan(s) || s > 10000.0f || !(std::abs(domanda) > 1e-14f))
        return "-";
    if (s >= 10000.0f)
        return ">100";
    return FormatoRel("%1.2f", s + 0.0);
}

TCellaRel TCellaRel::Esito(TEsitoRel e) { return TCellaRel(TestoEsitoRel(e)); }

std::string TCellaRel::Testo(const TColonnaRel& c) const
{
    if (tipo_ == Tipo::Testo)
        return testo_;
    return FormatoRel(formato_ ? formato_ : c.Formato, valore_);
}

namespace {

// Advance widths of Times New Roman, characters 32 to 126, in thousandths
// of the type size (the widths the Times faces share).
constexpr std::array<int16_t, 95> TimesTondo = {
    250, 333, 408, 500, 500, 833, 778, 333, 333, 333, 500, 564, 250, 333, 250, 278, 500, 500, 500, 500,
    500, 500, 500, 500, 500, 500, 278, 278, 564, 564, 564, 444, 921, 722, 667, 667, 722, 611, 556, 722,
    722, 333, 389, 722, 611, 889, 722, 722, 556, 722, 667, 556, 611, 722, 722, 944, 722, 722, 611, 333,
    278, 333, 469, 500, 333, 444, 500, 444, 500, 444, 333, 500, 500, 278, 278, 500, 278, 778, 500, 500,
    500, 500, 333, 389, 278, 500, 500, 722, 500, 500, 444, 480, 200, 480, 541};
constexpr std::array<int16_t, 95> TimesGrassetto = {
    250, 333, 555, 500, 500, 1000, 833, 333, 333, 333, 500, 570, 250, 333, 250, 278, 500, 500, 500, 500,
    500, 500, 500, 500, 500, 500, 333, 333, 570, 570, 570, 500, 930, 722, 667, 722, 722, 667, 611, 778,
    778, 389, 500, 778, 667, 944, 722, 778, 611, 778, 722, 556, 667, 722, 722, 1000, 722, 722, 667, 333,
    278, 333, 581, 500, 333, 500, 556, 444, 556, 444, 333, 500, 556, 278, 333, 556, 278, 833, 556, 500,
    556, 556, 444, 389, 333, 556, 500, 722, 500, 500, 444, 394, 220, 394, 520};

// The width of one character (a code point): the accented Italian
// vowels as their letters, any other beyond ASCII a whole em (never
// narrower than it is).
int LarghezzaCarattereTimes(char32_t c, bool grassetto)
{
    const auto& t = grassetto ? TimesGrassetto : TimesTondo;
    static const std::pair<char32_t, char> accentate[] = {
        {U'à', 'a'}, {U'á', 'a'}, {U'è', 'e'}, {U'é', 'e'}, {U'ì', 'i'}, {U'í', 'i'}, {U'ò', 'o'},
        {U'ó', 'o'}, {U'ù', 'u'}, {U'ú', 'u'}, {U'À', 'A'}, {U'È', 'E'}, {U'É', 'E'}, {U'Ì', 'I'},
        {U'Ò', 'O'}, {U'Ù', 'U'}};
    for (const auto& [a, b] : accentate)
        if (c == a)
            c = static_cast<unsigned char>(b);
    if (c >= 32 && c <= 126)
        return t[c - 32];
    return 1000;
}

} // namespace

int LarghezzaParolaPiuLungaRel(const std::vector<std::string>& testi, bool grassetto)
{
    long piu = 0;
    for (const auto& testo : testi) {
        long parola = 0;
        for (std::size_t i = 0; i < testo.size();) {
            // One UTF-8 sequence.
            const auto b = static_cast<unsigned char>(testo[i]);
            const std::size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
            char32_t c = n == 1 ? b : b & (0x7F >> n);
            for (std::size_t k = 1; k < n && i + k < testo.size(); ++k)
                c = (c << 6) | (static_cast<unsigned char>(testo[i + k]) & 0x3F);
            i += n;
            if (c == U' ' || c == U'\t' || c == U'\n') {
                parola = 0;
                continue;
            }
            parola += LarghezzaCarattereTimes(c, grassetto);
            piu = std::max(piu, parola);
        }
    }
    return static_cast<int>(piu);
}

int LarghezzaMinimaColonnaRel(int parola, int punti)
{
    if (parola <= 0)
        return 0;
    // Thousandths of the size in points to twips (20 a point), rounded up;
    // the writer's gap of 30 twips each side, 5 for the borders.
    return (parola * punti * 20 + 999) / 1000 + 2 * 30 + 5;
}

TTabellaRel::TTabellaRel(std::vector<TColonnaRel> colonne, TStileTabellaRel stile)
    : colonne_(std::move(colonne)), stile_(stile)
{
    if (colonne_.empty() || colonne_.size() > static_cast<std::size_t>(MaxColonneTabella))
        throw vantor::ERangeError("colonne della tabella: " + std::to_string(colonne_.size()));
    for (std::size_t c = 0; c < colonne_.size(); ++c) {
        larghezze_[c] = colonne_[c].Larghezza;
        conMinime_ = conMinime_ || colonne_[c].Minima > 0;
        allineamenti_[c] = colonne_[c].Allineamento;
        grassetto_[c] = (c == 0 && stile_.PrimaGrassetto) || colonne_[c].Grassetto;
    }
}

TTabellaRel::~TTabellaRel()
{
    try {
        Chiudi();
    } catch (...) {
    }
}

void TTabellaRel::Gruppi(const std::vector<std::pair<std::string, int>>& gruppi)
{
    gruppi_.clear();
    unioneGruppi_.clear();
    for (const auto& [testo, quante] : gruppi)
        for (int k = 0; k < quante; ++k) {
            gruppi_.push_back(k == 0 ? testo : std::string());
            unioneGruppi_.push_back(k + 1 < quante);
        }
}

void TTabellaRel::Gruppi(std::vector<std::string> testi, std::vector<bool> unione)
{
    gruppi_ = std::move(testi);
    unioneGruppi_ = std::move(unione);
}

void TTabellaRel::ScriviRiga(const std::vector<TCellaRel>& celle, const std::vector<bool>& unione, bool intestazione,
                             bool markup)
{
    const std::size_t n = colonne_.size();
    for (std::size_t c = 0; c < n; ++c) {
        celle_[c] = c < celle.size() ? celle[c].Testo(colonne_[c]) : std::string();
        unione_[c] = c < unione.size() && unione[c];
    }
    if (unione.empty()) {
        if (markup)
            vantor::Rtf_RigaTabellaGen(celle_, intestazione);
        else
            vantor::Rtf_RigaTabella(celle_, intestazione);
    } else {
        if (markup)
            vantor::Rtf_RigaTabellaGen(celle_, unione_, intestazione);
        else
            vantor::Rtf_RigaTabella(celle_, unione_, intestazione);
    }
}

void TTabellaRel::Apri()
{
    if (aperta_)
        return;
    if (stile_.Punti > 0)
        vantor::StampaCharSize = stile_.Punti;
    else if (stile_.Punti < 0)
        ;
    else if (stile_.CarattereTabelle)
        ImpostaCarattereTabelle();
    else
        vantor::StampaCharSize = 6;
    vantor::Rtf_ApriTabella(true, 1, static_cast<int>(colonne_.size()), larghezze_, allineamenti_, grassetto_,
                            stile_.Font);
    // The columns' least widths at the size the table is set in.
    if (conMinime_) {
        for (std::size_t c = 0; c < colonne_.size(); ++c)
            minime_[c] = LarghezzaMinimaColonnaRel(colonne_[c].Minima, vantor::StampaCharSize);
        vantor::Rtf_LarghezzeMinimeTabella(minime_);
    }
    aperta_ = true;
    chiusa_ = false;
    if (!gruppi_.empty()) {
        const std::vector<TCellaRel> g(gruppi_.begin(), gruppi_.end());
        ScriviRiga(g, unioneGruppi_, true, false);
    }
    if (titoli_) {
        std::vector<TCellaRel> t;
        for (const auto& c : colonne_)
            t.emplace_back(c.Unita.empty() ? c.Titolo : c.Titolo + " [" + c.Unita + "]");
        ScriviRiga(t, {}, true, stile_.TitoliConMarcatori);
    }
}

void TTabellaRel::Riga(const std::vector<TCellaRel>& celle, const std::vector<bool>& unione, bool intestazione)
{
    Apri();
    ScriviRiga(celle, unione, intestazione, false);
}

void TTabellaRel::RigaRtf(const std::vector<TCellaRel>& celle, const std::vector<bool>& unione, bool intestazione)
{
    Apri();
    ScriviRiga(celle, unione, intestazione, true);
}

void TTabellaRel::RigaTesti(const std::vector<std::string>& celle, bool intestazione)
{
    Riga(std::vector<TCellaRel>(celle.begin(), celle.end()), {}, intestazione);
}

void TTabellaRel::Chiudi()
{
    if (chiusa_)
        return;
    ChiudiSenzaTesto();
    ImpostaCarattereTesto();
}

void TTabellaRel::ChiudiSenzaTesto()
{
    if (chiusa_ && !aperta_)
        return;
    chiusa_ = true;
    if (aperta_)
        vantor::Rtf_ChiudiTabella();
    aperta_ = false;
}

std::vector<TColonnaRel> ColonneRel(const std::vector<int>& larghezze)
{
    std::vector<TColonnaRel> c;
    for (int l : larghezze)
        c.push_back({"", "", l});
    return c;
}

std::vector<TColonnaRel> ColonneRel(std::initializer_list<int> larghezze)
{
    return ColonneRel(std::vector<int>(larghezze));
}

TTabellaRigaRel::TTabellaRigaRel(std::vector<TColonnaRel> colonne, TStileTabellaRel stile, bool titoli)
    : TTabellaRel(std::move(colonne), stile)
{
    if (!titoli)
        SenzaTitoli();
}

TTabellaRigaRel::~TTabellaRigaRel() { Abbandona(); }

void TTabellaRigaRel::Celle(std::initializer_list<std::string> testi)
{
    std::size_t c = 0;
    for (const auto& t : testi)
        testi_.at(c++) = t;
}

void TTabellaRigaRel::Unisci(std::size_t primo, std::size_t ultimo)
{
    for (std::size_t c = primo; c < ultimo; ++c)
        unione_.at(c) = true;
}

void TTabellaRigaRel::Scrivi(bool intestazione, bool unione, bool rtf)
{
    Apri();
    if (unione) {
        if (rtf)
            vantor::Rtf_RigaTabellaGen(testi_, unione_, intestazione);
        else
            vantor::Rtf_RigaTabella(testi_, unione_, intestazione);
    } else {
        if (rtf)
            vantor::Rtf_RigaTabellaGen(testi_, intestazione);
        else
            vantor::Rtf_RigaTabella(testi_, intestazione);
    }
}

void TTabellaRigaRel::Svuota()
{
    for (auto& t : testi_)
        t.clear();
    unione_.fill(false);
}

void TTabellaRigaRel::SvuotaTesti(std::size_t primo, std::size_t ultimo)
{
    for (std::size_t c = primo; c <= ultimo && c < testi_.size(); ++c)
        testi_[c].clear();
}

void LegendaRel(std::initializer_list<std::string> righe)
{
    for (const auto& r : righe)
        StampaRigaFormattata(r, false, 3);
}

void LegendaRtfRel(std::initializer_list<std::string> righe)
{
    for (const auto& r : righe)
        StampaRigaRtfTabulata(r);
}

void LegendaEsitoRel()
{
    LegendaRel({"Esito\t\t: Esito della verifica : V = VERIFICATA;", "\t\t\t\t     : NV = NON VERIFICATA;"});
}

void DidascaliaTabellaRel(int n, const std::string& suffisso)
{
    vantor::StampaCr3("Tabella " + std::to_string(n) + suffisso);
}

std::string NumeroRomano(int n)
{
    static const char* r[] = {"I",  "II",  "III",  "IV", "V",  "VI",  "VII",  "VIII",  "IX",  "X",
                              "XI", "XII", "XIII", "XIV", "XV", "XVI", "XVII", "XVIII", "XIX", "XX"};
    return n >= 1 && n <= 20 ? r[n - 1] : "";
}

} // namespace report
