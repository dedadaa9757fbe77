#include "report/URelazione_VerifichePareti.h"

#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "checkdata/UPreferenzeVerifiche.h"
#include "checkdata/UStruttureDatiVerifiche.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Rtfdoc.h"
#include "report/ImpRel.h"
#include "report/URelazioneProcedureComuni.h"
#include "report/URelazione_Calcolo.h"
#include "report/URelazione_Verifiche.h"

namespace report {

namespace {

using vantor::Rtf_Fs;
using vantor::Rtf_Ft;

std::string FmtPar(const char* f, ...)
{
    char b[256];
    va_list a;
    va_start(a, f);
    std::vsnprintf(b, sizeof b, f, a);
    va_end(a);
    return b;
}

void TitoloPar(int livello, const std::string& testo)
{
    vantor::IncrementaParagrafo(livello);
    StampaTitoloParagrafo(vantor::GeneraIndiceParagrafo() + testo);
}

void RigaPar(const std::string& t) { StampaRigaFormattata(t, false, 3); }

// Offsets of a pier's results: the limit-state block of the current rules
// (325 bytes, SLV at 0, SLC at 325, SLD at 650 of the pier's 975) and the
// pier record of the Eurocode rules (151 bytes). Within them the upper and
// lower compression-with-bending sections (21 bytes: code, Nsd, one value
// not printed, Msd, Mu, S) and sliding-shear sections (25 bytes: code,
// Nsd, Msd, Tsd, β, Trd, S).
struct TOffMaschioPar {
    std::size_t Base, PFSup, PFInf, TSSup, TSInf;
};
TOffMaschioPar OffMaschioPar(int codiceNorma, uint8_t statoLimite, int k)
{
    const std::size_t kk = static_cast<std::size_t>(k - 1);
    if (codiceNorma == 3)
        return {151 * kk, 9, 30, 51, 76};
    const std::size_t blocco = statoLimite == 0 ? 0 : statoLimite == 8 ? 325 : 650;
    return {975 * kk + blocco, 10, 31, 52, 77};
}

struct TSezPFPar {
    uint8_t Cod = 0;
    float Nsd = 0, Msd = 0, Mu = 0, S = 0;
};
struct TSezTSPar {
    uint8_t Cod = 0;
    float Nsd = 0, Msd = 0, Tsd = 0, Beta = 0, Trd = 0, S = 0;
};

template <std::size_t N>
TSezPFPar LeggiPFPar(const vantor::TImmagineByte<N>& b, std::size_t o)
{
    return {b.template Get<uint8_t>(o), b.template Get<float>(o + 1), b.template Get<float>(o + 9),
            b.template Get<float>(o + 13), b.template Get<float>(o + 17)};
}
template <std::size_t N>
TSezTSPar LeggiTSPar(const vantor::TImmagineByte<N>& b, std::size_t o)
{
    return {b.template Get<uint8_t>(o),      b.template Get<float>(o + 1),  b.template Get<float>(o + 5),
            b.template Get<float>(o + 9),    b.template Get<float>(o + 13), b.template Get<float>(o + 17),
            b.template Get<float>(o + 21)};
}

bool ParetePerCapitoloPar(const checkdata::TParete& p)
{
    return PianoStampato(p.Piano) && p.Mater == checkdata::MatMuratura && p.TipoMuratura != checkdata::TMuratura_Arm;
}

std::string SiglaStatoPar(uint8_t statoLimite)
{
    return statoLimite == 0 ? " SLV" : statoLimite == 8 ? " SLC" : " SLD Res";
}

void LegendaIdentificazionePar(bool maschio)
{
    RigaPar("Parete\t: numero della parete;");
    RigaPar("Imp.\t: numero dell’impalcato al quale appartiene la parete;");
    RigaPar("Fili\t: numero dei fili fissi ai quali appartiene la parete;");
    if (maschio)
        RigaPar("Maschio\t: numero identificativo dei maschi murari di ogni parete;");
}

void LegendaEsitoPar()
{
    RigaPar("S\t: Coefficiente di sicurezza;");
    RigaPar("Esito\t: Esito della verifica\t: V = VERIFICATA;");
    RigaPar("\t\t\t\t: NV = NON VERIFICATA;");
}

// One check section of the chapter: title, legend, and the table of the
// piers of every printed wall, two rows a pier (lower section first).
struct TSezioneMuraturaPar {
    std::string Titolo;
    std::function<void()> Legenda;
    std::vector<std::pair<std::string, int>> Colonne; // caption, width
    // The values of one section of pier k (from column 5 on) and whether it
    // passed; `superiore` picks the upper section.
    std::function<bool(const checkdata::TParete&, int k, bool superiore, std::vector<std::string>&)> Valori;
    int RigheVuoteDopo = 2;
};

void StampaSezioneMuraturaPar(const TSezioneMuraturaPar& s, const nubrel::TInputMovra& m, int n, int& ordinale,
                              bool conTabelle, int64_t nRec)
{
    StampaRigaFormattata(s.Titolo, true, 3);
    RigaVuota();
    const std::string etichetta = std::to_string(n) + "." + NumeroRomano(++ordinale);
    if (!conTabelle) {
        RigaPar("Vedi tabella " + etichetta);
        RigaVuota(s.RigheVuoteDopo > 1 ? 1 : 0);
        return;
    }
    s.Legenda();
    RigaVuota(2);
    bool aperta = false;
    const int nc = static_cast<int>(s.Colonne.size());
    auto p = std::make_unique<checkdata::TParete>();
    std::vector<std::string> val;
    for (int64_t i = 0; i < nRec; ++i) {
        p->FileRead(i);
        if (!ParetePerCapitoloPar(*p) || p->EsitoVerifica == checkdata::EV_None)
            continue;
        if (!aperta) {
            vantor::StampaCr3("Tabella " + etichetta);
            ImpostaCarattereTabelle();
            for (int c = 0; c < nc; ++c) {
                Colonna(c, s.Colonne[static_cast<std::size_t>(c)].second, 1, c == 0);
                TestiCelle[static_cast<std::size_t>(c)] = s.Colonne[static_cast<std::size_t>(c)].first;
            }
            ApriTabellaBuffer(nc);
            RigaTabellaBuffer(true, false, true);
            aperta = true;
        }
        const int pezzi = std::min<int>(p->NumPezzi, 20);
        // The wall is printed when the outcome filter keeps its piers: with
        // only verified elements all of them, with only failed ones any.
        int filtrati = 0;
        for (int k = 1; k <= pezzi; ++k) {
            const bool ok = s.Valori(*p, k, false, val) && s.Valori(*p, k, true, val);
            if (!FiltroEsitoElemento(ok))
                ++filtrati;
        }
        const bool soloVerificati = FiltroEsitoElemento(true) && !FiltroEsitoElemento(false);
        if (pezzi == 0 || (soloVerificati ? filtrati != 0 : filtrati >= pezzi))
            continue;
        for (int k = 1; k <= pezzi; ++k)
            for (bool sup : {false, true}) {
                const bool primo = k == 1 && !sup;
                TestiCelle[0] = primo ? FmtPar("%d", static_cast<int>(i + 1)) : "";
                TestiCelle[1] = primo ? m.DatiGenModello.getNomePiano(p->Piano) : "";
                TestiCelle[2] = primo ? FmtPar("%d, %d", p->Ni, p->Nf) : "";
                TestiCelle[3] = sup ? "" : FmtPar("%d", k);
                TestiCelle[4] = sup ? "Sup." : "Inf.";
                val.clear();
                const bool ok = s.Valori(*p, k, sup, val);
                for (std::size_t c = 0; c < val.size() && 5 + c < TestiCelle.size(); ++c)
                    TestiCelle[5 + c] = val[c];
                TestiCelle[static_cast<std::size_t>(nc - 1)] = ok ? "V" : "NV";
                RigaTabellaBuffer(false);
            }
    }
    if (aperta)
        vantor::Rtf_ChiudiTabella();
    ImpostaCarattereTesto();
    RigaVuota(s.RigheVuoteDopo);
}

} // namespace

std::string NumeroRomano(int n)
{
    static const char* r[] = {"I",  "II",  "III",  "IV", "V",  "VI",  "VII",  "VIII",  "IX",  "X",
                              "XI", "XII", "XIII", "XIV", "XV", "XVI", "XVII", "XVIII", "XIX", "XX"};
    return n >= 1 && n <= 20 ? r[n - 1] : "";
}

void StampaTitoloElementiBidimensionali()
{
    TitoloPar(2, " Verifica Elementi Bidimensionali.");
    RigaVuota();
}

void StampaTitoloVerificaPareti()
{
    TitoloPar(3, " Verifica Pareti.");
    RigaVuota();
}

bool EsistonoParetiMuratura(const nubrel::TInputMovra& m)
{
    const int nPiani = std::min<int>(m.DatiGenModello.StrutturaDatiGenerali.NumPiani, nubrel::MaxPiani);
    for (int s = 0; s <= nPiani; ++s)
        for (int j = 1; j <= m.Muri.numElementi(s); ++j)
            if (m.Muri.getMuro(j, s).TipoMateriale == 4)
                return true;
    return false;
}

void StampaVerificaParetiMuratura(uint8_t statoLimite, const nubrel::TInputMovra& m, bool conTabelle)
{
    const int norma = static_cast<int>(m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa);
    TitoloPar(4, " Verifica Pareti in Muratura.");
    RigaVuota();
    StampaRigaFormattata("Dati geometrici", true, 3);
    RigaVuota();
    const int n = ++NumeroTabella;
    int ordinale = 1;
    // Records missing, damaged or older than the model give one line, never
    // a table of values that were not checked.
    const auto stato = StatoRecordVerifiche(m, ".Pareti");
    if (stato != TStatoRecordVerifiche::Validi) {
        const std::string msg = MessaggioRecordVerifiche(stato, "delle pareti in muratura");
        StampaRigaFormattata(msg, true, 3);
        RigaVuota(2);
        ParagrafiSaltati.push_back({199, DidascaliaParagrafo(199), msg});
        return;
    }
    if (conTabelle) {
        RigaPar("Parete\t: numero della parete;");
        RigaPar("Imp.\t: numero dell’impalcato al quale appartiene la parete;");
        RigaPar("Fili\t: numero dei fili fissi ai quali appartiene la parete;");
        RigaPar("L\t: lunghezza della parete;");
        RigaPar("H\t: altezza della parete;");
        RigaPar("sp\t: spessore della parete;");
        RigaVuota(2);
    }
    if (checkdata::NomeFileTmp() != std::filesystem::path(NomeFileTmpRel))
        checkdata::ImpostaNomeFileTmp(NomeFileTmpRel);
    checkdata::TAperturaAutomatica apertura(checkdata::FilePareti());
    const int64_t nRec = checkdata::TParete::FileSize();
    auto p = std::make_unique<checkdata::TParete>();
    std::vector<int> nonVerificate;
    if (conTabelle) {
        bool aperta = false;
        for (int64_t i = 0; i < nRec; ++i) {
            p->FileRead(i);
            if (!ParetePerCapitoloPar(*p))
                continue;
            if (p->EsitoVerifica == checkdata::EV_None)
                nonVerificate.push_back(static_cast<int>(i + 1));
            if (!aperta) {
                vantor::StampaCr3("Tabella " + std::to_string(n) + ".I");
                ImpostaCarattereTabelle();
                Colonne({1000, 1000, 1000, 1000, 1000, 1000});
                Celle({"Parete", "Imp.", "Fili", "L [cm]", "H [cm]", "Sp [cm]"});
                ApriTabellaBuffer(6);
                RigaTabellaBuffer(true, false, true);
                aperta = true;
            }
            Celle({FmtPar("%d", static_cast<int>(i + 1)), m.DatiGenModello.getNomePiano(p->Piano),
                   FmtPar("%d, %d", p->Ni, p->Nf), FmtPar("%.2f", p->Luce), FmtPar("%.2f", p->H),
                   FmtPar("%.2f", p->Spess)});
            RigaTabellaBuffer(false, false, true);
        }
        if (aperta)
            vantor::Rtf_ChiudiTabella();
        ImpostaCarattereTesto();
        RigaVuota(2);
        // A wall the run did not reach is named, and left out of the check
        // tables: its record holds no results.
        if (!nonVerificate.empty()) {
            std::string elenco;
            for (int w : nonVerificate)
                elenco += (elenco.empty() ? "" : ", ") + std::to_string(w);
            StampaRigaFormattata("Pareti non verificate: " + elenco + ".", true, 3);
            RigaVuota();
        }
    } else {
        RigaPar("Vedi tabella " + std::to_string(n) + ".I");
        RigaVuota();
    }

    const bool eurocodice = norma == 3;
    const std::string sigla = eurocodice ? "" : SiglaStatoPar(statoLimite);
    auto blocco = [&](const checkdata::TParete& w, int k) { return OffMaschioPar(norma, statoLimite, k); };
    auto pf = [&](const checkdata::TParete& w, int k, bool sup) {
        const auto o = blocco(w, k);
        return eurocodice ? LeggiPFPar(w.VerMurDM05, o.Base + (sup ? o.PFSup : o.PFInf))
                          : LeggiPFPar(w.VerMurDM08, o.Base + (sup ? o.PFSup : o.PFInf));
    };
    auto ts = [&](const checkdata::TParete& w, int k, bool sup) {
        const auto o = blocco(w, k);
        return eurocodice ? LeggiTSPar(w.VerMurDM05, o.Base + (sup ? o.TSSup : o.TSInf))
                          : LeggiTSPar(w.VerMurDM08, o.Base + (sup ? o.TSSup : o.TSInf));
    };

    TSezioneMuraturaPar flessione;
    flessione.Titolo = "Verifica a Pressoflessione" + sigla;
    flessione.Legenda = [] {
        LegendaIdentificazionePar(true);
        RigaPar("Nsd\t: sforzo normale sollecitante di calcolo relativo alla combinazione di carico più gravosa;");
        RigaPar("Msd\t: momento sollecitante di calcolo relativo alla combinazione di carico più gravosa;");
        RigaPar("Mu\t: momento resistente del pannello;");
        LegendaEsitoPar();
    };
    flessione.Colonne = {{"Parete", 1000},     {"Imp.", 1000},       {"Fili", 1000},      {"Maschio", 1000},
                         {"", 500},            {"Nsd [daN]", 1000},  {"Msd [daNm]", 1000}, {"Mu [daNm]", 1000},
                         {"S", 1000},          {"Esito", 1000}};
    flessione.Valori = [&](const checkdata::TParete& w, int k, bool sup, std::vector<std::string>& v) {
        const auto s = pf(w, k, sup);
        v = {FmtPar("%.2f", s.Nsd), FmtPar("%.2f", s.Msd), FmtPar("%.2f", s.Mu), FmtPar("%.2f", s.S)};
        return s.Cod == 0;
    };

    TSezioneMuraturaPar scorrimento;
    scorrimento.Titolo = "Verifica a Taglio scorrimento" + sigla;
    scorrimento.Legenda = [] {
        LegendaIdentificazionePar(true);
        RigaPar("Nsd\t: sforzo normale sollecitante di calcolo relativo alla combinazione di carico più gravosa;");
        RigaPar("Msd\t: Momento Flettente sollecitante di calcolo;");
        RigaPar("Tsd\t: taglio sollecitante di calcolo relativo alla combinazione di carico più gravosa;");
        StampaRigaRtfTabulata(Rtf_Fs + "b" + Rtf_Ft + "\t\t: coefficiente di parzializzazione della parete;");
        RigaPar("Trd\t: Taglio resistente di calcolo;");
        LegendaEsitoPar();
    };
    scorrimento.Colonne = {{"Parete", 1000},      {"Imp.", 1000},       {"Fili", 1000},       {"Maschio", 1000},
                           {"", 500},             {"Nsd [daN]", 1000},  {"Msd [daNm]", 1000}, {"Tsd [daN]", 1000},
                           {Rtf_Fs + "b" + Rtf_Ft, 1000}, {"Trd [daN]", 1000}, {"S", 1000}, {"Esito", 1000}};
    scorrimento.Valori = [&](const checkdata::TParete& w, int k, bool sup, std::vector<std::string>& v) {
        const auto s = ts(w, k, sup);
        v = {FmtPar("%.2f", s.Nsd),  FmtPar("%.2f", s.Msd), FmtPar("%.2f", s.Tsd),
             FmtPar("%.2f", s.Beta), FmtPar("%.2f", s.Trd), FmtPar("%.2f", s.S)};
        return s.Cod == 0;
    };
    scorrimento.RigheVuoteDopo = 1;

    const auto& min = StatiLimiteRel.Famiglie[FR_PareteMur][SR_SLV];
    for (const auto* s : {&flessione, &scorrimento}) {
        if (!conTabelle && statoLimite == 0 && StatiLimiteLetti && min.Eseguita) {
            vantor::StampaBold = false;
            StampaCoefficienteSicurezzaMinimo(min.CoeffSMin);
        }
        StampaSezioneMuraturaPar(*s, m, n, ordinale, conTabelle, nRec);
    }
    ImpostaCarattereTesto();
    RigaVuota(2);
}

} // namespace report
