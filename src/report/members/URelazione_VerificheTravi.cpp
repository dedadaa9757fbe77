#include "report/members/URelazione_VerificheTravi.h"

#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Rtfdoc.h"
#include "platform/vantor2/Tipologie.h"
#include "report/engine/UStatoRelazione.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/engine/UTabellaRelazione.h"
#include "report/results/URelazione_Calcolo.h"
#include "report/members/URelazione_Verifiche.h"
#include "report/members/URelazione_Verifiche_Interno.h"

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

namespace fs = std::filesystem;

namespace report {

namespace {

using vantor::Rtf_Fs;
using vantor::Rtf_Ft;
using vantor::Rtf_P0;
using vantor::Rtf_P1;

void TitoloTR(int livello, const std::string& testo)
{
    StampaTitoloParagrafoNumerato(livello, testo);
    vantor::StampaBold = false;
}

void RigaPTR(const std::string& t) { StampaRigaFormattata(t, false, 3); }
void RigaRTR(const std::string& t) { StampaRigaRtfTabulata(t); }

// A safety factor passes at 1 or more; one that is not a number was never a
// failure.
bool SoddisfattoTR(float s) { return EsitoCoefficienteRel(s) == TEsitoRel::Superata; }

float FloatTR(const uint8_t* p, std::size_t off)
{
    float v;
    std::memcpy(&v, p + off, sizeof v);
    return v;
}

bool FamigliaTR(const checkdata::TCampata& c, bool fondazione)
{
    return (FormaTipologia(c.Forma) == TFormaTipologia::Fondazione) == fondazione;
}

bool SenzaRinforziTR(const checkdata::TCampata& c)
{
    const auto v = c.Mat_CA.V();
    return v.Get<int32_t>(checkdata::TCampata_Mat_CA::Id_All) <= 0 &&
           v.Get<int32_t>(checkdata::TCampata_Mat_CA::Id_Res) <= 0;
}

// Walks the span records; `f` gets the record index and the span.
void PerOgniCampataTR(const std::function<void(int64_t, const checkdata::TCampata&)>& f)
{
    CartellaRecordRelazione();
    checkdata::TAperturaAutomatica apertura(checkdata::FileCampate());
    const int64_t n = checkdata::TCampata::FileSize();
    auto c = std::make_unique<checkdata::TCampata>();
    for (int64_t i = 0; i < n; ++i) {
        c->FileRead(i);
        f(i, *c);
    }
}

// Before a table: the span records must belong to the model as it is and
// some span must hold the results the table shows (`conRisultati`).
// Otherwise one line says why, and the paragraph is listed as skipped.
bool RecordTraviUtilizzabiliTR(const nubrel::TInputMovra& m, int id, const std::string& elementi,
                               const std::function<bool(const checkdata::TCampata&)>& conRisultati)
{
    return RecordCapitoloUtilizzabili(
        m, id, ".Campate", elementi, "Verifiche " + elementi + " non eseguite: nessun elemento ne riporta i risultati.",
        [&] {
            bool trovato = false;
            PerOgniCampataTR([&](int64_t, const checkdata::TCampata& c) { trovato = trovato || conRisultati(c); });
            return trovato;
        });
}

// --- serviceability ----------------------------------------------------------

struct TTipoSleTR {
    int indice;                   // block of the record: 0 characteristic, 1 frequent, 2 quasi-permanent
    const checkdata::TPreferenzeVerificheSleTraveCond* pref;
    const char* etichettaDef;
    const char* etichetta;
    const char* riepilogo;
    int statoRiepilogo;
};

std::array<TTipoSleTR, 3> TipiSleTR()
{
    const auto& s = checkdata::PreferenzeVerifiche().Sle.TraveCA;
    return {{{0, &s.Rara, "Caratt.", "Caratt.", "Per le combinazioni Caratteristiche:", SR_SLERara},
             {1, &s.Freq, "Freq.", "Freq", "Per le combinazioni Frequenti:", SR_SLEFreq},
             {2, &s.Perm, "QPerm.", "Q.Perm", "Per le combinazioni Quasi Permanenti:", SR_SLEQuasiPerm}}};
}

using SleRfqTR = checkdata::TCampataSLErfq;

bool DeformAttivaTR(const TTipoSleTR& k) { return static_cast<bool>(k.pref->Deformabilita); }
bool TensAttivaTR(const TTipoSleTR& k) { return static_cast<bool>(k.pref->TensioniEse); }
bool FessAttivaTR(const TTipoSleTR& k) { return static_cast<bool>(k.pref->Fessurazione); }

bool FiltroSleTR(const checkdata::TCampata& c, bool fondazione)
{
    return c.Mater == checkdata::MatCA && SenzaRinforziTR(c) && !c.ePremoTbs() && FamigliaTR(c, fondazione);
}

bool DeformListataTR(const checkdata::TCampata& c, bool fondazione)
{
    return FiltroSleTR(c, fondazione) && c.Mat_CA.V().Bool(checkdata::TCampata_Mat_CA::EseguireVerDeform);
}
bool TensListataTR(const checkdata::TCampata& c, bool fondazione)
{
    return FiltroSleTR(c, fondazione) && !c.Mat_CA.V().Bool(checkdata::TCampata_Mat_CA::Cordolo);
}

// Whether the record holds the result of a kind that the chapter shows.
bool ConRisultatoSleTR(const checkdata::TCampata& c, std::size_t flag, bool (*attiva)(const TTipoSleTR&))
{
    for (const auto& k : TipiSleTR())
        if (attiva(k) && c.Mat_CA.SleB().Comb(k.indice).Bool(flag))
            return true;
    return false;
}

void RiepilogoSleTR(bool fondazione, bool (*attiva)(const TTipoSleTR&), int n)
{
    const auto& fam = StatiLimiteRel.Famiglie[fondazione ? FR_TraveCAfond : FR_TraveCAelev];
    for (const auto& k : TipiSleTR()) {
        if (!attiva(k))
            continue;
        vantor::StampaCr3(k.riepilogo);
        StampaCoefficienteSicurezzaMinimo(fam[static_cast<std::size_t>(k.statoRiepilogo)].CoeffSMin);
        vantor::StampaCr3("");
    }
    vantor::StampaCr3("Vedi tabella " + std::to_string(n) + ".I");
}

// The six cells that name a span: number, members, storey, fixed lines,
// section type, cover.
std::vector<TCellaRel> CelleCampataTR(const nubrel::TInputMovra& m, int64_t i, const checkdata::TCampata& c)
{
    std::string aste;
    ElencoNumeriAste(c.Aste, m, aste);
    return {TCellaRel::Intero(i + 1), aste, m.DatiGenModello.getNomePiano(c.Piano), FormatoRel("%d-%d", c.Ni, c.Nf),
            TCellaRel::Intero(c.Tipologia), TCellaRel::Numero(c.Cop, "%1.1f")};
}

// Columns of the given titles and widths.
std::vector<TColonnaRel> ColonneTR(std::initializer_list<std::pair<std::string, int>> c)
{
    std::vector<TColonnaRel> r;
    for (const auto& [titolo, larghezza] : c)
        r.push_back({titolo, "", larghezza});
    return r;
}

void LegendaTestaTR(const char* prima)
{
    RigaPTR(prima);
    RigaPTR("Asta\t\t: numerazione interna dell’asta;");
    RigaPTR("Imp.\t\t: impalcato al quale appartiene l’asta considerata;");
    RigaPTR("Fili\t\t: fili fissi ai quali appartiene l’asta considerata;");
    RigaPTR("Tipo Sez.\t: tipo di sezione dell’asta considerata;");
    RigaPTR("Cop\t\t: distanza tra la superficie esterna dell’armatura più prossima alla superficie del calcestruzzo "
            "e la superficie");
    RigaPTR("\t\t  stessa del calcestruzzo;");
    RigaPTR("Comb\t\t: tipo di combinazione a cui la verifica è riferita;");
}

} // namespace

// --- beam sections: rebar quantities -----------------------------------------

namespace {

using PreFleTR = checkdata::TCampataPreFleSLU;

bool SpanQuantitaArmatureTR(const checkdata::TCampata& c, bool fondazione)
{
    return c.Mater == checkdata::MatCA && !c.eSer() && !c.ePremoTbs() && FamigliaTR(c, fondazione);
}

void LegendaQuantitaArmatureTR()
{
    RigaRTR("Camp\t\t: campata alla quale appartengono le aste riportate;");
    RigaRTR("Asta\t\t: numerazione interna dell’asta;");
    RigaRTR("Imp.\t\t: impalcato al quale appartiene l’asta considerata;");
    RigaRTR("Fili\t\t: fili fissi ai quali appartiene l’asta considerata;");
    RigaRTR("Tipo Sez.\t: tipo di sezione dell’asta considerata;");
    RigaPTR("Cop\t\t: distanza tra la superficie esterna dell’armatura più prossima alla superficie del calcestruzzo "
            "e la superficie");
    RigaPTR("\t\t  stessa del calcestruzzo;");
    RigaRTR("A" + Rtf_P1 + "min" + Rtf_P0 + " Norm. Intr.\t: area minima da normativa all’intradosso;");
    RigaRTR("A" + Rtf_P1 + "min" + Rtf_P0 + " Norm. Estr.\t: area minima da normativa all’estradosso;");
    RigaRTR("A" + Rtf_P1 + "disp" + Rtf_P0 + " Intr.\t: area disposta all’intradosso;");
    RigaRTR("A" + Rtf_P1 + "disp" + Rtf_P0 + " Estr.\t: area disposta all’estradosso;");
}

} // namespace

void StampaSezioneTraviCA(int insieme, bool fondazione, const std::string& numero, bool tabulati,
                          const nubrel::TInputMovra& m)
{
    StampaTitoloParagrafo(numero + (fondazione ? " Verifiche Travi di Fondazione in C.A. ."
                                               : " Verifiche Travi di Elevazione in C.A. ."));
    StampaRigaFormattata(fondazione ? "Qui di seguito vengono riportate le tabelle riportanti i risultati delle "
                                      "verifiche relative alle travi di fondazione della struttura."
                                    : "Qui di seguito vengono riportate le tabelle riportanti i risultati delle "
                                      "verifiche relative alle travi di elevazione della struttura.",
                         false, 3);
    vantor::StampaCr3("");
    // Records that do not belong to the model as it is give no table here:
    // the chapters that follow say why.
    if (StatoRecordVerifiche(m, ".Campate") != TStatoRecordVerifiche::Validi)
        return;
    const int blocco = insieme == 0 ? 0 : insieme == 8 ? 1 : 2;
    // The columns follow the faces that any listed span reports, so that a
    // span never shows one face's areas under the other face's heading.
    bool intr = false, estr = false;
    try {
        PerOgniCampataTR([&](int64_t, const checkdata::TCampata& c) {
            if (!SpanQuantitaArmatureTR(c, fondazione))
                return;
            const auto pf = c.Mat_CA.PreFle(blocco);
            intr = intr || pf.B(PreFleTR::CodErrArmMinIntr) > 0;
            estr = estr || pf.B(PreFleTR::CodErrArmMinEstr) > 0;
        });
    } catch (const std::exception&) {
        return;
    }
    if (!intr && !estr)
        return;
    const int n = ++NumeroTabella;
    StampaRigaFormattata("Verifica quantità di armature", true, 3);
    vantor::StampaBold = false;
    vantor::StampaCr3("");
    if (!tabulati) {
        vantor::StampaCr3("Vedi tabella " + std::to_string(n) + ".I");
        ImpostaCarattereTesto();
        vantor::StampaCr3("");
        return;
    }
    LegendaQuantitaArmatureTR();
    vantor::StampaCr3("");
    RigaPTR("Tabella " + std::to_string(n) + ".I");
    const bool entrambe = intr && estr;
    const std::string amin = "A" + Rtf_P1 + "min" + Rtf_P0, adisp = "A" + Rtf_P1 + "disp" + Rtf_P0;
    std::vector<TColonnaRel> colonne = {{"Camp", "", 650},     {"Asta", "", 500}, {"Imp.", "", 500},
                                        {"Fili", "", 600},     {"Tipo Sez.", "", 500}, {"Cop", "cm", 500}};
    const int w[4] = {entrambe ? 1400 : 1200, 1000, 1400, 1000};
    if (intr)
        colonne.insert(colonne.end(), {{amin + " Norm. Intr.", "cm²", w[0]}, {adisp + " Intr.", "cm²", w[1]}});
    if (estr)
        colonne.insert(colonne.end(), {{amin + " Norm. Estr.", "cm²", w[intr ? 2 : 0]},
                                       {adisp + " Estr.", "cm²", w[intr ? 3 : 1]}});
    TTabellaRel tab(std::move(colonne), {true});
    tab.Apri();
    // A face without a code on this span was not checked for it: "-".
    const auto area = [](bool codice, float a) {
        return codice ? TCellaRel::Numero(a, "%.2f") : TCellaRel::NonApplicabile();
    };
    PerOgniCampataTR([&](int64_t i, const checkdata::TCampata& c) {
        if (!SpanQuantitaArmatureTR(c, fondazione) || !PianoStampato(c.Piano))
            return;
        const auto pf = c.Mat_CA.PreFle(blocco);
        const bool ci = pf.B(PreFleTR::CodErrArmMinIntr) > 0, ce = pf.B(PreFleTR::CodErrArmMinEstr) > 0;
        if (!ci && !ce)
            return;
        std::vector<TCellaRel> r = CelleCampataTR(m, i, c);
        if (intr)
            r.insert(r.end(), {area(ci, pf.Get<float>(PreFleTR::AreaMinNormIntr)),
                               area(ci, pf.Get<float>(PreFleTR::AreaDispIntr))});
        if (estr)
            r.insert(r.end(), {area(ce, pf.Get<float>(PreFleTR::AreaMinNormEstr)),
                               area(ce, pf.Get<float>(PreFleTR::AreaDispEstr))});
        tab.Riga(r);
    });
    tab.Chiudi();
    vantor::StampaCr3("");
}

// --- prefabricated mixed beams -----------------------------------------------

void StampaTitoloTraviPrefabbricateMiste(const nubrel::TInputMovra& m)
{
    StampaTitoloParagrafoNumerato(ProgettoNuovoVer(m) ? 4 : 5, " Verifiche Travi PREM.");
}

void StampaVerificheFlessioneTraviPrefabbricateMiste(const nubrel::TInputMovra& m, bool tabulati)
{
    StampaTitoloParagrafoNumerato(ProgettoNuovoVer(m) ? 5 : 6, CodiceNormaVer(m) == vantor::TNormativa::Eurocodici
                                                                  ? " Verifiche SLU - Flessione Composta"
                                                                  : " Verifiche SLV - Flessione Composta");
    if (!RecordTraviUtilizzabiliTR(m, 1786, "a flessione delle travi PREM", [](const checkdata::TCampata& c) {
            return SpanFlessioneElencataVer(c, false, true);
        }))
        return;
    const int n = ++NumeroTabella;
    if (!tabulati) {
        vantor::StampaCr3("Vedi tabella " + std::to_string(n) + ".I");
        vantor::StampaCr3("");
        return;
    }
    StampaTabellaFlessioneTraviCA(false, m, true);
}

void StampaTabellaDeformabilitaTraviCA(bool fondazione, const nubrel::TInputMovra& m, bool tabulati)
{
    TitoloTR(fondazione ? 4 : 5, " Verifiche SLE - Deformabilità.");
    if (!RecordTraviUtilizzabiliTR(m, 125, "della deformabilità delle travi", [&](const checkdata::TCampata& c) {
            return DeformListataTR(c, fondazione) && ConRisultatoSleTR(c, SleRfqTR::Defo_Eseguita, DeformAttivaTR);
        }))
        return;
    const int n = ++NumeroTabella;
    if (!tabulati) {
        RiepilogoSleTR(fondazione, DeformAttivaTR, n);
        RigaVuota(2);
        return;
    }
    LegendaTestaTR("Campata\t\t: campata alla quale appartengono le aste riportate;");
    RigaRTR("L" + Rtf_P1 + "C" + vantor::Rtf_N + "\t\t\t: Lunghezza della Campata");
    RigaPTR("f/l\t\t: rapporto freccia/lunghezza;");
    RigaRTR("f" + Rtf_P1 + "lim" + vantor::Rtf_N + "\t\t: valore limite del rapporto freccia/lunghezza;");
    RigaPTR("S\t\t: valore del coefficiente di sicurezza della sezione;");
    LegendaEsitoRel();
    RigaVuota();
    vantor::StampaCr3("Tabella " + std::to_string(n) + ".I");
    TTabellaRel tab(ColonneTR({{"Campata", 800}, {"Asta", 800}, {"Imp.", 800}, {"Fili", 800}, {"Tipo Sez.", 500},
                               {"Cop [cm]", 500}, {"Comb.", 800}, {"L" + Rtf_P1 + "c" + Rtf_P0 + " [cm]", 700},
                               {"f/l", 800}, {"f" + Rtf_P1 + "lim" + Rtf_P0, 800}, {"S", 800}, {"Esito", 500}}),
                    {true});
    tab.Apri();
    const auto tipi = TipiSleTR();
    PerOgniCampataTR([&](int64_t i, const checkdata::TCampata& c) {
        if (!DeformListataTR(c, fondazione) || !PianoStampato(c.Piano))
            return;
        const auto sle = c.Mat_CA.SleB();
        bool alcuno = false, soddisfatta = true;
        for (const auto& k : tipi) {
            const auto b = sle.Comb(k.indice);
            if (!DeformAttivaTR(k) || !b.Bool(SleRfqTR::Defo_Eseguita))
                continue;
            alcuno = true;
            soddisfatta = soddisfatta && SoddisfattoTR(b.Get<float>(SleRfqTR::Defo + 9));
        }
        if (!alcuno || !FiltroEsitoElemento(soddisfatta))
            return;
        std::vector<TCellaRel> testa = CelleCampataTR(m, i, c);
        for (const auto& k : tipi) {
            const auto b = sle.Comb(k.indice);
            if (!DeformAttivaTR(k) || !b.Bool(SleRfqTR::Defo_Eseguita))
                continue;
            const float neg = b.Get<float>(SleRfqTR::Defo + 1), pos = b.Get<float>(SleRfqTR::Defo + 5);
            const float s = b.Get<float>(SleRfqTR::Defo + 9);
            std::vector<TCellaRel> r = testa;
            r.insert(r.end(), {k.etichettaDef, TCellaRel::Numero(c.Luce, "%1.0f"),
                               TCellaRel::Numero(std::fabs(neg) >= std::fabs(pos) ? neg : pos, "%1.5f"),
                               TCellaRel::Numero(k.pref->FrecciaMax, "%1.5f"),
                               s < 100000.0f ? TCellaRel::Numero(s, "%.2f") : TCellaRel::NonApplicabile(),
                               TCellaRel::Esito(EsitoCoefficienteRel(s))});
            tab.Riga(r);
            testa.assign(6, TCellaRel());
        }
    });
    tab.Chiudi();
    RigaVuota(2);
}

void StampaTabellaTensioniEsercizioTraviCA(bool fondazione, const nubrel::TInputMovra& m, bool tabulati)
{
    TitoloTR(fondazione ? 4 : 5, " Verifiche SLE - Stato Tensionale.");
    if (!RecordTraviUtilizzabiliTR(m, fondazione ? 140 : 126, fondazione ? "delle tensioni di esercizio delle travi di fondazione" : "delle tensioni di esercizio delle travi", [&](const checkdata::TCampata& c) {
            return TensListataTR(c, fondazione) && ConRisultatoSleTR(c, SleRfqTR::Tens_Eseguita, TensAttivaTR);
        }))
        return;
    const int n = ++NumeroTabella;
    if (!tabulati) {
        RiepilogoSleTR(fondazione, TensAttivaTR, n);
        RigaVuota(2);
        return;
    }
    const std::string sigma = Rtf_Fs + "s" + Rtf_Ft;
    LegendaTestaTR("Camp\t\t: campata alla quale appartengono le aste riportate;");
    RigaPTR("X\t\t: distanza dal nodo iniziale misurata lungo l’asse dell’asta;");
    RigaVuota();
    RigaRTR("Azioni Sollecitanti:");
    RigaRTR("\tN" + Rtf_P1 + "sd" + Rtf_P0 + "\t\t: Sforzo Normale Sollecitante" + std::string(SegnoSforzoNormaleVer) + ";");
    RigaRTR("\tM" + Rtf_P1 + "sdXZ" + Rtf_P0 + "\t\t: valore del Momento Flettente X-Z sollecitante di calcolo;");
    RigaRTR("\tM" + Rtf_P1 + "sdXY" + Rtf_P0 + "\t\t: valore del Momento Flettente X-Y sollecitante di calcolo;");
    RigaVuota();
    RigaRTR("Tensioni:");
    RigaRTR("\t" + sigma + Rtf_P1 + "c" + Rtf_P0 + "\t\t: tensioni d’esercizio del calcestruzzo;");
    RigaRTR("\t" + sigma + Rtf_P1 + "s" + Rtf_P0 + "\t\t: tensioni d’esercizio dell’acciaio;");
    RigaRTR("Tensioni Limite:");
    RigaRTR("\t" + sigma + Rtf_P1 + "c,lim" + Rtf_P0 + "\t\t: Tensioni limite del calcestruzzo;");
    RigaRTR("\t" + sigma + Rtf_P1 + "s,lim" + Rtf_P0 + "\t\t: Tensioni limite dell’acciaio;");
    RigaVuota();
    RigaPTR("S\t\t: valore del coefficiente di sicurezza minimo della sezione;");
    LegendaEsitoRel();
    RigaVuota();
    vantor::StampaCr3("Tabella " + std::to_string(n) + ".I");
    TTabellaRel tab({{"Camp", "", 600},
                     {"Asta", "", 500},
                     {"Imp.", "", 800},
                     {"Fili", "", 700},
                     {"Tipo Sez.", "", 500},
                     {"Cop", "cm", 500},
                     {"Comb", "", 700},
                     {"X", "cm", 500},
                     {"N" + Rtf_P1 + "sd" + Rtf_P0, "daN", 800},
                     {"M" + Rtf_P1 + "sdxz" + Rtf_P0, "daNm", 800},
                     {"M" + Rtf_P1 + "sdxy" + Rtf_P0, "daNm", 800},
                     {sigma + Rtf_P1 + "c" + Rtf_P0, "daN/cm²", 800},
                     {sigma + Rtf_P1 + "s" + Rtf_P0, "daN/cm²", 800},
                     {sigma + Rtf_P1 + "c,lim" + Rtf_P0, "daN/cm²", 800},
                     {sigma + Rtf_P1 + "s,lim" + Rtf_P0, "daN/cm²", 800},
                     {"S", "", 500},
                     {"Esito", "", 500}});
    tab.Gruppi({{"", 8}, {"Azioni Sollecitanti", 3}, {"Tensioni", 2}, {"Tensioni Limite", 2}, {"", 2}});
    tab.Apri();
    const bool m12 = checkdata::PreferenzeVerifiche().Slu.TraveCA.ConsideraM12;
    const auto tipi = TipiSleTR();
    PerOgniCampataTR([&](int64_t i, const checkdata::TCampata& c) {
        if (!TensListataTR(c, fondazione) || !PianoStampato(c.Piano))
            return;
        const auto sle = c.Mat_CA.SleB();
        const auto pf = c.Mat_CA.PreFle(0);
        bool prima = true;
        for (const auto& k : tipi) {
            const auto b = sle.Comb(k.indice);
            if (!TensAttivaTR(k) || !b.Bool(SleRfqTR::Tens_Eseguita))
                continue;
            bool ok = true;
            for (std::size_t j = 0; j < 3; ++j)
                ok = ok && SoddisfattoTR(FloatTR(b.data(), SleRfqTR::Tensioni + 40 * j + 28));
            if (!FiltroEsitoElemento(ok))
                continue;
            std::vector<TCellaRel> testa = prima ? CelleCampataTR(m, i, c) : std::vector<TCellaRel>(6);
            prima = false;
            testa.emplace_back(k.etichetta);
            for (std::size_t j = 0; j < 3; ++j) {
                const uint8_t* t = b.data() + SleRfqTR::Tensioni + 40 * j;
                const float s = FloatTR(t, 28);
                std::vector<TCellaRel> r = testa;
                r.insert(r.end(),
                         {TCellaRel::Numero(pf.Get<float>(checkdata::TCampataPreFleSLU::Xpos + 4 * j), "%1.0f"),
                          TCellaRel::Numero(SforzoNormaleTraveVer(FloatTR(t, 0)), "%1.0f"),
                          TCellaRel::Numero(FloatTR(t, 4) / 100.0, "%1.0f"),
                          m12 ? TCellaRel::Numero(FloatTR(t, 8) / 100.0, "%1.0f") : TCellaRel::NonApplicabile(),
                          TCellaRel::Numero(FloatTR(t, 24), "%.2f"), TCellaRel::Numero(FloatTR(t, 20), "%.2f"),
                          TCellaRel::Numero(FloatTR(t, 16), "%.2f"), TCellaRel::Numero(FloatTR(t, 12), "%.2f"),
                          std::fabs(s - 100000.0f) < 1.0f ? TCellaRel::NonApplicabile() : TCellaRel::Numero(s, "%.2f"),
                          TCellaRel::Esito(EsitoCoefficienteRel(s))});
                tab.Riga(r);
                testa.assign(7, TCellaRel());
            }
        }
    });
    tab.Chiudi();
    RigaVuota(2);
}

void StampaTabellaFessurazioneTraviCA(bool fondazione, const nubrel::TInputMovra& m, bool tabulati)
{
    TitoloTR(fondazione ? 4 : 5, " Verifiche SLE - Fessurazione.");
    if (!RecordTraviUtilizzabiliTR(m, fondazione ? 141 : 127, fondazione ? "a fessurazione delle travi di fondazione" : "a fessurazione delle travi", [&](const checkdata::TCampata& c) {
            return FiltroSleTR(c, fondazione) && ConRisultatoSleTR(c, SleRfqTR::Fess_Eseguita, FessAttivaTR);
        }))
        return;
    const int n = ++NumeroTabella;
    if (!tabulati) {
        RiepilogoSleTR(fondazione, FessAttivaTR, n);
        RigaVuota(2);
        return;
    }
    LegendaTestaTR("Camp\t\t: campata alla quale appartengono le aste riportate;");
    RigaPTR("X\t\t: distanza dal nodo iniziale misurata lungo l’asse dell’asta;");
    RigaVuota();
    RigaRTR("Sollecitazione\t:  M" + Rtf_P1 + "XZ" + Rtf_P0 + "\t: valore del Momento Flettente X-Z sollecitante di calcolo;");
    RigaRTR("Fessura di calcolo:  W" + Rtf_P1 + "k" + Rtf_P0 + "\t: valore dell’apertura della fessura calcolata;");
    RigaRTR("Fessura max\t:  W" + Rtf_P1 + "k,max" + Rtf_P0 +
            "\t: valore della massima apertura ammissibile delle fessure;");
    RigaVuota();
    LegendaEsitoRel();
    RigaVuota();
    vantor::StampaCr3("Tabella " + std::to_string(n) + ".I");
    TTabellaRel tab({{"Camp", "", 700},
                     {"Asta", "", 800},
                     {"Imp.", "", 800},
                     {"Fili", "", 700},
                     {"Tipo Sez.", "", 500},
                     {"Cop", "cm", 500},
                     {"Comb", "", 700},
                     {"X", "cm", 700},
                     {"M" + Rtf_P1 + "XZ" + Rtf_P0 + " ", "daNm", 1000},
                     {"W" + Rtf_P1 + "k" + Rtf_P0, "mm", 750},
                     {"W" + Rtf_P1 + "k,max" + Rtf_P0, "mm", 750},
                     {"S", "", 500},
                     {"Esito", "", 500}},
                    {true});
    tab.Gruppi({{"", 8}, {"Soll.", 1}, {"Fess. di calc.", 1}, {"Fessura max", 1}, {"", 2}});
    tab.Apri();
    const auto tipi = TipiSleTR();
    PerOgniCampataTR([&](int64_t i, const checkdata::TCampata& c) {
        if (!FiltroSleTR(c, fondazione) || !PianoStampato(c.Piano))
            return;
        const auto sle = c.Mat_CA.SleB();
        const auto pf = c.Mat_CA.PreFle(0);
        bool alcuno = false, soddisfatta = true;
        for (const auto& k : tipi) {
            const auto b = sle.Comb(k.indice);
            if (!FessAttivaTR(k) || !b.Bool(SleRfqTR::Fess_Eseguita))
                continue;
            alcuno = true;
            for (std::size_t j = 0; j < 3; ++j)
                soddisfatta = soddisfatta && SoddisfattoTR(FloatTR(b.data(), SleRfqTR::Fessurazione + 28 * j + 20));
        }
        if (!alcuno || !FiltroEsitoElemento(soddisfatta))
            return;
        std::vector<TCellaRel> testa = CelleCampataTR(m, i, c);
        for (const auto& k : tipi) {
            const auto b = sle.Comb(k.indice);
            if (!FessAttivaTR(k) || !b.Bool(SleRfqTR::Fess_Eseguita))
                continue;
            testa.emplace_back(k.etichetta);
            for (std::size_t j = 0; j < 3; ++j) {
                const uint8_t* f = b.data() + SleRfqTR::Fessurazione + 28 * j;
                const float s = FloatTR(f, 20);
                std::vector<TCellaRel> r = testa;
                r.insert(r.end(),
                         {TCellaRel::Numero(pf.Get<float>(checkdata::TCampataPreFleSLU::Xpos + 4 * j), "%1.0f"),
                          TCellaRel::Numero(FloatTR(f, 4) / 100.0, "%1.0f"), TCellaRel::Numero(FloatTR(f, 16), "%.2f"),
                          TCellaRel::Numero(FloatTR(f, 12), "%.2f"),
                          s == 100000.0f ? TCellaRel::NonApplicabile() : TCellaRel::Numero(s, "%.2f"),
                          TCellaRel::Esito(EsitoCoefficienteRel(s))});
                tab.Riga(r);
                testa.assign(7, TCellaRel());
            }
            testa.resize(6);
        }
    });
    tab.Chiudi();
    RigaVuota(2);
}

void StampaVerificheDeformabilitaTraviElevazione(const nubrel::TInputMovra& m, bool tabulati)
{
    StampaTabellaDeformabilitaTraviCA(false, m, tabulati);
}
void StampaTensioniEsercizioTraviElevazione(const nubrel::TInputMovra& m, bool tabulati)
{
    StampaTabellaTensioniEsercizioTraviCA(false, m, tabulati);
}
void StampaFessurazioneTraviElevazione(const nubrel::TInputMovra& m, bool tabulati)
{
    StampaTabellaFessurazioneTraviCA(false, m, tabulati);
}
void StampaTensioniEsercizioTraviFondazione(const nubrel::TInputMovra& m, bool tabulati)
{
    StampaTabellaTensioniEsercizioTraviCA(true, m, tabulati);
}
void StampaFessurazioneTraviFondazione(const nubrel::TInputMovra& m, bool tabulati)
{
    StampaTabellaFessurazioneTraviCA(true, m, tabulati);
}

// --- damage limit state: combined bending --------------------------------------

void StampaVerificheSLDFlessioneTravi(int famiglia, const nubrel::TInputMovra& m, bool tabulati)
{
    using P = checkdata::TCampataPreFleSLU;
    const bool fondazione = famiglia == 1;
    // The foundation chapters sit one level above the elevation ones: at
    // level 5 this chapter would be numbered under the torsion chapter. An
    // assessment's beam chapters sit one level deeper, under the heading of
    // their limit state.
    TitoloTR((fondazione ? 4 : 5) + (ProgettoNuovoVer(m) ? 0 : 1), " Verifiche SLD - Flessione Composta.");
    const auto listata = [&](const checkdata::TCampata& c) {
        return c.Mater == checkdata::MatCA && !c.eSer() && FamigliaTR(c, fondazione) &&
               c.Mat_CA.PreFle(0).Bool(P::VerSLDEseguite);
    };
    if (!RecordTraviUtilizzabiliTR(m, fondazione ? 452 : 451,
                                   fondazione ? "SLD a flessione composta delle travi di fondazione"
                                              : "SLD a flessione composta delle travi",
                                   listata))
        return;
    const int n = ++NumeroTabella;
    if (!tabulati) {
        StampaCoefficienteSicurezzaMinimo(
            StatiLimiteRel.Famiglie[fondazione ? FR_TraveCAfond : FR_TraveCAelev][SR_SLD].CoeffSMin);
        vantor::StampaCr3("Vedi tabella " + std::to_string(n) + ".I");
        RigaVuota(2);
        return;
    }
    RigaPTR("Camp\t\t: campata alla quale appartengono le aste riportate;");
    RigaPTR("Asta\t\t: numerazione interna dell’asta;");
    RigaPTR("Imp.\t\t: impalcato al quale appartiene l’asta considerata;");
    RigaPTR("Fili\t\t: fili fissi ai quali appartiene l’asta considerata;");
    RigaPTR("Tipo Sez.\t: tipo di sezione dell’asta considerata;");
    RigaPTR("X\t\t: distanza dal nodo iniziale misurata lungo l’asse dell’asta");
    RigaVuota();
    RigaRTR("Azioni Sollecitanti:");
    RigaRTR("\tN" + Rtf_P1 + "Sd" + Rtf_P0 + "\t\t: Sforzo Normale Sollecitante" + std::string(SegnoSforzoNormaleVer) + ";");
    RigaRTR("\tM" + Rtf_P1 + "SdXZ" + Rtf_P0 + "\t\t: valore del Momento Flettente X-Z sollecitante di calcolo;");
    RigaRTR("\tM" + Rtf_P1 + "SdXY" + Rtf_P0 + "\t: valore del Momento Flettente X-Y sollecitante di calcolo;");
    RigaRTR("Azioni Resistenti:");
    RigaRTR("\tN" + Rtf_P1 + "Rd" + Rtf_P0 + "\t\t: Sforzo Normale Resistente" + std::string(SegnoSforzoNormaleVer) + ";");
    RigaRTR("\tM" + Rtf_P1 + "RdXZ" + Rtf_P0 + "\t: valore del Momento Flettente X-Z resistente di calcolo;");
    RigaRTR("\tM" + Rtf_P1 + "RdXY" + Rtf_P0 + "\t: valore del Momento Flettente X-Y resistente di calcolo;");
    RigaVuota();
    RigaPTR("S\t\t: valore del coefficiente di sicurezza minimo della sezione;");
    LegendaEsitoRel();
    RigaVuota();
    vantor::StampaCr3("Tabella " + std::to_string(n) + ".I");
    vantor::StampaCharSize = 6;
    const bool m12 = checkdata::PreferenzeVerifiche().Slu.TraveCA.ConsideraM12;
    const bool ridotta = ImpostazioniRelazione.RidottaNonSoddisfatta;
    auto p = [](const char* x, const char* y) { return std::string(x) + Rtf_P1 + y + Rtf_P0; };
    TTabellaRel tab({{"Camp", "", 600},
                     {"Asta", "", 600},
                     {"Imp.", "", 600},
                     {"Fili", "", 600},
                     {"Tipo Sez.", "", 600},
                     {"X", "cm", 600},
                     {p("N", "sd"), "daN", 600},
                     {p("M", "sdxz"), "daNm", 600},
                     {p("M", "sdxy"), "daNm", 600},
                     {p("N", "rd"), "daN", 600},
                     {p("M", "rdxz"), "daNm", 600},
                     {p("M", "rdxy"), "daNm", 600},
                     {"S", "", 500},
                     {"Esito", "", 500}});
    tab.Gruppi({{"", 6}, {"Azioni Sollecitanti", 3}, {"Azioni Resistenti", 3}, {"", 2}});
    PerOgniCampataTR([&](int64_t i, const checkdata::TCampata& c) {
        if (!listata(c))
            return;
        tab.Apri();
        if (!PianoStampato(c.Piano))
            return;
        const auto pf = c.Mat_CA.PreFle(0);
        std::string aste;
        ElencoNumeriAste(c.Aste, m, aste);
        const std::string imp = fondazione || c.Piano == 0 ? std::string("F") : FormatoRel("%d", int(c.Piano));
        auto messaggio = [&](const std::string& piano, const char* testo) {
            if (!FiltroEsitoElemento(false))
                return;
            std::vector<bool> unione(14, false);
            for (std::size_t k = 5; k < 13; ++k)
                unione[k] = true;
            tab.Riga({TCellaRel::Intero(i + 1), aste, piano, FormatoRel("%d-%d", c.Ni, c.Nf),
                      TCellaRel::Intero(c.Tipologia), testo},
                     unione, true);
        };
        if (ridotta && pf.B(P::CodErrDimSezione) >= 2) {
            messaggio(m.DatiGenModello.getNomePiano(c.Piano),
                      "Le dimensioni della sezione sono inferiori a quelle previste dalle prescrizioni della "
                      "normativa!");
            return;
        }
        if (ridotta && pf.B(P::CodErrPressoFlessione) >= 2) {
            messaggio(imp, "Verifica a PressoTensoFlessione fallita!");
            return;
        }
        std::vector<TCellaRel> testa = {TCellaRel::Intero(i + 1), aste, imp, FormatoRel("%d-%d", c.Ni, c.Nf),
                                        TCellaRel::Intero(c.Tipologia)};
        for (std::size_t r = 0; r < 3; ++r) {
            const std::size_t o = P::ValResSezTrave_SLD + 140 * r;
            const float s = pf.Get<float>(o + 24);
            const TEsitoRel esito = EsitoCoefficienteRel(s);
            if (!FiltroEsitoElemento(esito == TEsitoRel::Superata))
                continue;
            std::vector<TCellaRel> riga = testa;
            riga.insert(riga.end(),
                        {TCellaRel::Numero(pf.Get<float>(P::Xpos + 4 * r), "%1.0f"),
                         TCellaRel::Numero(SforzoNormaleTraveVer(pf.Get<float>(o)), "%1.0f"),
                         TCellaRel::Numero(pf.Get<float>(o + 4) / 100.0, "%1.0f"),
                         m12 ? TCellaRel::Numero(pf.Get<float>(o + 8) / 100.0, "%1.0f") : TCellaRel::NonApplicabile(),
                         TCellaRel::Numero(SforzoNormaleTraveVer(pf.Get<float>(o + 12)), "%1.0f"),
                         TCellaRel::Numero(pf.Get<float>(o + 16) / 100.0, "%1.0f"),
                         m12 ? TCellaRel::Numero(pf.Get<float>(o + 20) / 100.0, "%1.0f") : TCellaRel::NonApplicabile(),
                         TCellaRel::Numero(s, "%1.2f"), TCellaRel::Esito(esito)});
            tab.Riga(riga);
            testa.assign(5, TCellaRel());
        }
    });
    tab.Chiudi();
    RigaVuota(2);
}

// --- coupling beams ------------------------------------------------------------

void StampaVerificheTaglioTraviAccoppiamento(const nubrel::TInputMovra& m, bool tabulati)
{
    using A = checkdata::TCampata_Mat_CA_Nor_TraAcc;
    TitoloTR(5, " Verifiche SLV - Taglio per Travi di Accoppiamento.");
    const auto listata = [](const checkdata::TCampata& c) {
        return c.Mater == checkdata::MatCA && FormaTipologia(c.Forma) != TFormaTipologia::Fondazione &&
               !c.ePremoTbs() && c.eDiAccoppiamento();
    };
    // A coupling beam whose check never ran holds no figures to print.
    const auto verificata = [&](const checkdata::TCampata& c) {
        return listata(c) && c.Mat_CA.TraAccB().Bool(A::VerEseguita);
    };
    if (!RecordTraviUtilizzabiliTR(m, 536, "a taglio delle travi di accoppiamento", verificata))
        return;
    const int n = ++NumeroTabella;
    if (!tabulati) {
        vantor::StampaCr3("Vedi tabella " + std::to_string(n) + ".I");
        RigaVuota();
        return;
    }
    vantor::StampaCr3("Tabella " + std::to_string(n) + ".I");
    const std::string alfa = Rtf_Fs + "a" + Rtf_Ft, fi = Rtf_Fs + "f" + Rtf_Ft;
    vantor::StampaCr3("Camp\t\t: campata alla quale appartengono le aste riportate;");
    vantor::StampaCr3("Asta\t\t: numerazione interna dell’asta;");
    vantor::StampaCr3("Imp.\t\t: impalcato al quale appartiene l’asta considerata;");
    vantor::StampaCr3("Fili\t\t: fili fissi ai quali appartiene l’asta considerata;");
    vantor::StampaCr3("Tipo Sez.\t: tipo di sezione dell’asta considerata;");
    vantor::StampaCr3("Cop\t\t: distanza tra la superficie esterna dell’armatura più prossima alla superficie del "
                      "calcestruzzo e la superficie");
    vantor::StampaCr3("\t\t  stessa del calcestruzzo;");
    vantor::StampaGenCr3(alfa + "\t\t: angolo fra ciascuna diagonale del sistema di armatura diagonale a taglio e "
                                "l’asse orizzontale;");
    vantor::StampaGenCr3("A" + Rtf_P1 + "S" + Rtf_P0 + "\t\t: area da armatura longitudinale contenuta in ciascuna diagonale;");
    vantor::StampaGenCr3(fi + Rtf_P1 + "d" + Rtf_P0 + "\t\t: diametro delle staffe del sistema diagonale;");
    vantor::StampaGenCr3("D" + Rtf_P1 + "Staffe_d" + Rtf_P0 + "\t\t: interasse tra le staffe del sistema diagonale;");
    vantor::StampaGenCr3(fi + Rtf_P1 + "p" + Rtf_P0 + "\t\t: diametro delle staffe di pelle;");
    vantor::StampaGenCr3("D" + Rtf_P1 + "Staffe_p" + Rtf_P0 + "\t\t: interasse tra le staffe di pelle;");
    vantor::StampaCr3("");
    vantor::StampaGenCr3("Taglio Sollecitante:");
    vantor::StampaGenCr3("\tV" + Rtf_P1 + "SdXZ" + Rtf_P0 + "\t\t: valore del Taglio X-Z sollecitante di calcolo;");
    vantor::StampaGenCr3("Taglio Resistente:");
    vantor::StampaGenCr3("\tV" + Rtf_P1 + "RdXZ" + Rtf_P0 + "\t\t: valore del Taglio X-Z resistente di calcolo;");
    vantor::StampaCr3("");
    vantor::StampaGenCr3("S\t\t: coefficiente di sicurezza relativo a V" + Rtf_P1 + "SdXZ" + Rtf_P0);
    vantor::StampaCr3("Esito\t\t: Esito della verifica : V = VERIFICATA;");
    vantor::StampaCr3("\t\t\t\t   : NV = NON VERIFICATA;");
    vantor::StampaCr3("");
    TTabellaRel tab({{"Camp", "", 500},
                     {"Asta", "", 500},
                     {"Imp.", "", 500},
                     {"Fili", "", 500},
                     {"Tipo Sez.", "", 500},
                     {"Cop", "cm", 500},
                     {alfa, "°", 500},
                     {"A" + Rtf_P1 + "S" + Rtf_P0, "cm²", 500},
                     {fi + Rtf_P1 + "d" + Rtf_P0, "", 500},
                     {"D" + Rtf_P1 + "Staffe_d" + Rtf_P0, "cm", 500},
                     {fi + Rtf_P1 + "p" + Rtf_P0, "", 500},
                     {"D" + Rtf_P1 + "Staffe_p" + Rtf_P0, "cm", 500},
                     {"V" + Rtf_P1 + "SdXZ" + Rtf_P0, "daN", 1000},
                     {"V" + Rtf_P1 + "RdXZ" + Rtf_P0, "daN", 1000},
                     {"S", "", 500},
                     {"Esito", "", 500}},
                    {true});
    tab.Gruppi({{"", 12}, {"Taglio Sollecitante", 1}, {"Taglio Resistente", 1}, {"", 2}});
    PerOgniCampataTR([&](int64_t i, const checkdata::TCampata& c) {
        if (!listata(c))
            return;
        tab.Apri();
        const auto acc = c.Mat_CA.TraAccB();
        if (!PianoStampato(c.Piano) || !acc.Bool(A::VerEseguita))
            return;
        const auto t = c.Mat_CA.Taglio(0);
        if (!FiltroEsitoElemento(t.B(checkdata::TCampataTaglioSLU::EsitoVerificaTaglio) == 0))
            return;
        const uint8_t* o = acc.data() + A::VerDatiOut;
        const float s = FloatTR(o, 8);
        std::vector<TCellaRel> r = CelleCampataTR(m, i, c);
        r.insert(r.end(), {TCellaRel::Numero(FloatTR(o, 36), "%.2f"), TCellaRel::Numero(FloatTR(o, 56), "%.2f"),
                           TCellaRel::Intero(o[64]), TCellaRel::Numero(FloatTR(o, 60), "%.2f"), TCellaRel::Intero(o[44]),
                           TCellaRel::Numero(FloatTR(o, 48), "%.2f"), TCellaRel::Numero(FloatTR(o, 0), "%.2f"),
                           TCellaRel::Numero(FloatTR(o, 4), "%.2f"), TCellaRel::Numero(s, "%.2f"),
                           TCellaRel::Esito(EsitoCoefficienteRel(s))});
        tab.Riga(r);
    });
    tab.Chiudi();
    RigaVuota(2);
}

} // namespace report
