#include "report/members/URelazione_VerificheNodi.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/sections/UStaffeNodiStru.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/quarnet/Tervo_class.h"
#include "platform/quarnet/Tervo_relazione.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/Rtfdoc.h"
#include "report/engine/UStatoRelazione.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/engine/UTabellaRelazione.h"
#include "report/members/URelazione_Verifiche_Interno.h"
#include "report/members/URelazione_Verifiche.h"

namespace fs = std::filesystem;

namespace report {

namespace {

using vantor::Rtf_Fs;
using vantor::Rtf_Ft;
using vantor::Rtf_P0;
using vantor::Rtf_P1;

void RigaPNod(const std::string& t) { StampaRigaFormattata(t, false, 3); }
void RigaRNod(const std::string& t) { StampaRigaRtfTabulata(t); }

// Columns of the given titles and widths.
std::vector<TColonnaRel> ColonneNod(std::initializer_list<std::pair<std::string, int>> c)
{
    std::vector<TColonnaRel> r;
    for (const auto& [titolo, larghezza] : c)
        r.push_back({titolo, "", larghezza});
    return r;
}

// Every node record in file order, `riga` called with its index.
template <class F>
void PerOgniNodoNod(F riga)
{
    CartellaRecordRelazione();
    checkdata::TAperturaAutomatica apertura(checkdata::FileNodiStru());
    const int64_t n = checkdata::TNodoStru::FileSize();
    auto r = std::make_unique<checkdata::TNodoStru>();
    for (int64_t i = 0; i < n; ++i) {
        r->Clear();
        r->FileRead(i);
        riga(i, *r);
    }
}

// Whether the node records can be printed for the check `eseguita` asks of
// a node: missing, stale or damaged records, or records where no node holds
// that check, give one line instead of the table.
template <class F>
bool NodiUtilizzabiliNod(const nubrel::TInputMovra& m, int id, const std::string& mancante, F eseguita)
{
    return RecordCapitoloUtilizzabili(m, id, ".NodiStru", "dei nodi", mancante, [&] {
        bool trovato = false;
        PerOgniNodoNod([&](int64_t, const checkdata::TNodoStru& r) { trovato = trovato || eseguita(r); });
        return trovato;
    });
}

bool GerarchiaEseguitaNod(const checkdata::TNodoAmpl& g) { return g.Mater == checkdata::MatCA && g.VerEseguita; }

// A ratio without demand is stored as 10000.
std::string CoeffNodoNod(float s) { return s == 10000.0f ? std::string("-") : FormatoRel("%.2f", s); }

// The code the joint check stores in the record's Y tie slot when the
// column's bars through a new joint cannot be read by face (a stored
// value: the records keep it).
constexpr uint8_t BarreNonVerificabiliNod = 140;

// The code the joint check stores in the concrete block's Y slot when a
// side of the joint has no intermediate column bar (the fewest on a side
// beside it), and the check's own words for it: the engineer reads in the
// report what the results window and the log say.
constexpr uint8_t BarreLatoNod = 150;
constexpr const char* TestoBarreLatoNod =
    "Nessuna barra verticale intermedia del pilastro su un lato del nodo (EN 1998-1 5.5.3.3).";

// The fewest intermediate bars on a side: "n.v." where the column's bars
// could not be read by face, "-" where the record holds no count (bars not
// read, or a record of the check before it), else the count.
std::string BarreLatoCellaNod(const checkdata::TNodoConfinato& b)
{
    if (b.Arm.CodeSnt_Y == BarreNonVerificabiliNod)
        return "n.v.";
    if (b.Cls.CodeSnc_Y != BarreLatoNod && b.Cls.SigNc_Y < 1.0f)
        return "-";
    return FormatoRel("%d", static_cast<int>(std::lround(b.Cls.SigNc_Y)));
}

// The fixed line of a node; a node on no fixed line shows its number in the
// calculation model with "*".
// A checked joint without ties: a filled tube's, which the tube confines
// (no row of the check ever holds a tie of 0 mm otherwise).
bool SenzaStaffeNod(const checkdata::TNodoConfinato& b) { return b.Eseguita && b.Arm.fi == 0; }

std::string FiloNodoNod(const nubrel::TInputMovra& m, const checkdata::TNodoStru& n, bool stella, bool& nota)
{
    if (stella && n.Nodo > m.FiliFissi.numFili()) {
        nota = true;
        return FormatoRel("%d*", n.IndSef);
    }
    return FormatoRel("%d", n.Nodo);
}

void NotaFiloNod(bool nota)
{
    if (nota)
        vantor::StampaCr3("* numero nodo relativo alla numerazione del modello di calcolo.");
}

std::string SommaNod(const std::string& lettera, const std::string& pedice)
{
    return Rtf_Fs + "S" + Rtf_Ft + lettera + Rtf_P1 + pedice + Rtf_P0;
}
std::string GammaRNod() { return Rtf_Fs + "g" + Rtf_Ft + Rtf_P1 + "R" + Rtf_P0; }

// The column headings of a hierarchy group with their units: the sums are
// the records' moments, in daN·cm as the checks keep them; the coefficient
// is a pure number.
std::string SommaPilastriNod() { return SommaNod("M", "C,rd") + " [daNcm]"; }
std::string SommaTraviNod() { return SommaNod("M", "B,rd") + " [daNcm]"; }
std::string CoefficienteNod() { return GammaRNod() + " [-]"; }

// The hierarchy legend, shared by the concrete and the composite chapter.
void LegendaGerarchiaNod()
{
    RigaPNod("Nodo\t\t\t: numerazione interna del nodo;");
    RigaPNod("Imp.\t\t\t: impalcato al quale appartiene il nodo considerato;");
    RigaPNod("Filo\t\t\t: filo fisso al quale appartiene il nodo considerato;");
    RigaRNod("Dati Gerarchia\t\t: dati di sovraresistenza pilastri-travi intorno all’asse considerato;");
    RigaRNod("\t\t\t\t: " + SommaNod("M", "C,rd") + " sommatoria momenti resistenti dei pilastri;");
    RigaRNod("\t\t\t\t: " + SommaNod("M", "B,rd") + " sommatoria momenti resistenti delle travi;");
    RigaRNod("\t\t\t\t: " + GammaRNod() + " coefficiente di sovraresistenza;");
    // What the coefficient holds: the columns' sum over the beams' sum
    // amplified, so that the check reads against 1.
    RigaRNod("\t\t\t\t  (" + SommaNod("M", "C,rd") + " / (" + Rtf_Fs + "g" + Rtf_Ft + Rtf_P1 + "Rd" + Rtf_P0 + " · " +
             SommaNod("M", "B,rd") + "), verificata per valori non inferiori a 1);");
    RigaPNod("Esito\t\t\t: Esito della verifica : V = VERIFICATA;");
    RigaPNod("\t\t\t\t\t     : NV = NON VERIFICATA;");
}

// One direction's three hierarchy cells from `c`.
std::vector<TCellaRel> CelleGerarchiaNod(const checkdata::TNodoAmpl& g, float pilastri, float travi, float coeff)
{
    return {FormattaValoreGerarchia(true, g, pilastri, 0.0f), FormattaValoreGerarchia(true, g, travi, 0.0f),
            FormattaValoreGerarchia(false, g, coeff, travi)};
}

bool UsaCircolareNod() { return checkdata::PreferenzeVerifiche().VerNodoUsaCirc_7_2019; }

} // namespace

std::string FormattaValoreGerarchia(bool intero, const checkdata::TNodoAmpl& g, float valore, float riferimento)
{
    if (std::fabs(valore) < 1e-9f || !g.VerEseguita)
        return "---";
    if (intero)
        return FormatoRel("%1.0f", valore + 0.0);
    if (std::fabs(riferimento) < 1e-9f)
        return ">" + FormatoRel("%.2f", valore + 0.0);
    return FormatoRel("%.2f", valore + 0.0);
}

void StampaTitoloVerificheNodi() { StampaTitoloParagrafoNumerato(2, " Verifiche Nodi."); }

void StampaGerarchiaResistenzePilastri(const nubrel::TInputMovra& m)
{
    StampaTitoloParagrafoNumerato(3, " Verifiche SLV - Gerarchia delle resistenze");
    if (!NodiUtilizzabiliNod(m, 1030,
                             "Gerarchia delle resistenze ai nodi non verificata: nessun nodo ne riporta i risultati.",
                             [](const checkdata::TNodoStru& r) { return GerarchiaEseguitaNod(r.GerRes); }))
        return;
    const int n = ++NumeroTabella;
    // The main report of a document list: the table is the listing's.
    if (!StampaTabulati) {
        vantor::StampaCr3("Vedi tabella " + std::to_string(n) + ".I");
        RigaVuota(2);
        return;
    }
    LegendaGerarchiaNod();
    RigaVuota();
    vantor::StampaCr3("Tabella " + std::to_string(n) + ".I");
    std::vector<TColonnaRel> colonne(11, TColonnaRel{"", "", 1000});
    colonne[3].Larghezza = 500;
    TTabellaRel tab(std::move(colonne), {true});
    tab.SenzaTitoli();
    tab.Gruppi({{"", 4}, {"Dati Gerarchia", 6}, {"", 1}});
    PerOgniNodoNod([&](int64_t i, const checkdata::TNodoStru& r) {
        const auto& g = r.GerRes;
        if (!GerarchiaEseguitaNod(g) || !PianoStampato(r.Piano))
            return;
        if (!tab.Aperta()) {
            tab.Apri();
            std::vector<bool> unione(11, false);
            for (std::size_t c : {0, 1, 2, 4, 5, 7, 8})
                unione[c] = true;
            std::vector<TCellaRel> dir(11);
            dir[4] = "Dir. X";
            dir[7] = "Dir. Y";
            tab.Riga(dir, unione, true);
            tab.RigaRtf({"Nodo", "Imp.", "Filo", "", SommaPilastriNod(), SommaTraviNod(), CoefficienteNod(),
                         SommaPilastriNod(), SommaTraviNod(), CoefficienteNod(), "Esito"},
                        {}, true);
        }
        const TCellaRel esito = TCellaRel::Esito(EsitoFlagRel(g.esito));
        for (int segno = 0; segno < 2; ++segno) {
            std::vector<TCellaRel> riga;
            if (segno == 0)
                riga = {TCellaRel::Intero(i + 1), m.DatiGenModello.getNomePiano(r.Piano), TCellaRel::Intero(r.Nodo), "V-"};
            else
                riga = {"", "", "", "V+"};
            const auto x = segno == 0 ? CelleGerarchiaNod(g, g.SomSollPMinYloc, g.SomMrtMinYloc, g.ResMiny)
                                      : CelleGerarchiaNod(g, g.SomSollPMaxYloc, g.SomMrtMaxYloc, g.ResMaxy);
            const auto y = segno == 0 ? CelleGerarchiaNod(g, g.SomSollPMinZloc, g.SomMrtMinZloc, g.ResMinz)
                                      : CelleGerarchiaNod(g, g.SomSollPMaxZloc, g.SomMrtMaxZloc, g.ResMaxz);
            riga.insert(riga.end(), x.begin(), x.end());
            riga.insert(riga.end(), y.begin(), y.end());
            riga.push_back(esito);
            tab.RigaRtf(riga);
        }
    });
    tab.Chiudi();
    RigaVuota(2);
}

void StampaVerificheNodiPilastri(const nubrel::TInputMovra& m)
{
    StampaTitoloParagrafoNumerato(3, " Verifiche SLV - Verifica Nodo.");
    if (!NodiUtilizzabiliNod(m, 1001, "Verifica dei nodi non eseguita: nessun nodo ne riporta i risultati.",
                             [](const checkdata::TNodoStru& r) { return bool(r.Confinamento_Slu.Eseguita); }))
        return;
    const int n = ++NumeroTabella;
    // The main report of a document list: the table is the listing's.
    if (!StampaTabulati) {
        vantor::StampaCr3("Vedi tabella " + std::to_string(n) + ".I");
        RigaVuota(2);
        return;
    }
    RigaPNod("Nodo\t\t: numerazione interna del nodo;");
    RigaPNod("Filo\t\t: filo fisso al quale appartiene il nodo considerato;");
    RigaPNod("D staffe\t\t: passo delle staffe;");
    RigaPNod("Ø\t\t: diametro delle staffe e, tra parentesi, numero dei loro bracci in X / in Y;");
    RigaPNod("S traz\t\t: coefficiente di sicurezza per integrità per fessurazione;");
    RigaPNod("S comp\t\t: coefficiente di sicurezza per compressione puntone diagonale;");
    // The Eurocodes' high ductility also asks the column's intermediate
    // bars through the joint; an exterior joint's strut is given 80 % of
    // the interior one's resistance.
    const auto& cod = m.DatiGenModello.StrutturaDatiGenerali.Codici;
    const bool verticali = cod.Normativa == vantor::TNormativa::Eurocodici && cod.ClasseDuttilita == 1;
    if (verticali) {
        RigaPNod("S vert\t\t: barre verticali intermedie del pilastro nel nodo su quelle richieste (n.v.: non "
                 "verificabili per la sezione del pilastro, verifica non superata);");
        RigaPNod("Barre lato\t: numero minimo di barre verticali intermedie del pilastro su un lato del nodo, almeno una "
                 "per lato (n.v.: non verificabili per la sezione del pilastro);");
        RigaPNod(std::string("\t\t: 0 = ") + TestoBarreLatoNod);
    }
    LegendaEsitoRel();
    RigaVuota();
    vantor::StampaCr3("Tabella " + std::to_string(n) + ".I");
    const bool circolare = UsaCircolareNod();
    bool nota = false;
    {
        // The two more columns of high ductility are taken from the
        // narrow cells (a ratio, an outcome): the table, narrowed to the
        // text width, keeps the shears' columns as wide as six figures and
        // two decimals need.
        const int stretta = verticali ? 800 : 900;
        auto colonne = ColonneNod({{"Nodo", 700}, {"Imp.", 1000}, {"Filo", 700}, {"D staffe [cm]", verticali ? 900 : 1000},
                                   {"Ø [mm]", 700}, {Rtf_Fs + "h" + Rtf_Ft, 800}, {Rtf_Fs + "n" + Rtf_Ft + "d", 800},
                                   {"VjbdX [daN]", 1000}, {"S comp X", 1000}, {"VjbdY [daN]", 1000},
                                   {"S comp Y", 1000}, {"Esito comp", stretta}, {"S traz", verticali ? 800 : 1000}});
        if (verticali) {
            colonne.push_back({"S vert", "", 800});
            colonne.push_back({"Barre lato", "", 700});
        }
        colonne.push_back({"Esito traz", "", stretta});
        const std::size_t nColonne = colonne.size();
        TTabellaRel tab(std::move(colonne), {true});
        PerOgniNodoNod([&](int64_t, const checkdata::TNodoStru& r) {
            const auto& b = r.Confinamento_Slu;
            if (!b.Eseguita || !PianoStampato(r.Piano))
                return;
            tab.Apri();
            std::string staffe = SenzaStaffeNod(b) ? std::string("-") : FormatoRel("%d", b.Arm.fi);
            // The legs the check designed, which may be more than the
            // column's: an engineer lays what the check verified.
            if (const auto sp = checkdata::StaffeNodoProgettate(r); sp && !SenzaStaffeNod(b))
                staffe += " (" + std::to_string(sp->BracciX) + "/" + std::to_string(sp->BracciY) + ")";
            std::vector<TCellaRel> riga = {TCellaRel::Intero(r.IndSef), m.DatiGenModello.getNomePiano(r.Piano),
                                           FiloNodoNod(m, r, true, nota),
                                           SenzaStaffeNod(b) ? TCellaRel::NonApplicabile()
                                                             : TCellaRel::Intero(std::lround(b.Arm.Inter / 10.0)),
                                           staffe};
            std::vector<bool> unione;
            // The Circolare is NTC 2018's: a confined joint under the
            // Eurocodes shows its figures.
            if (circolare && r.Confinato && cod.Normativa == vantor::TNormativa::DM2018) {
                riga.emplace_back("Confinato con applicazione della Circolare 7/2019");
                unione.assign(nColonne, false);
                for (std::size_t c = 5; c <= nColonne - 2; ++c)
                    unione[c] = true;
            } else {
                // The strut fails also on a code the ratios do not show
                // (the axial force beyond the joint's limit).
                const TEsitoRel puntone = EsitoInsiemeRel({EsitoCoefficienteRel(b.Cls.scx),
                                                           EsitoCoefficienteRel(b.Cls.scy),
                                                           EsitoCodiceRel(b.Cls.CodeSnc_X)});
                riga.insert(riga.end(), {TCellaRel::Numero(b.Cls.eta, "%1.2f"), TCellaRel::Numero(b.Cls.nid, "%1.2f"),
                                         TCellaRel::Numero(b.Cls.Rx, "%1.2f"), CoeffNodoNod(b.Cls.scx),
                                         TCellaRel::Numero(b.Cls.Ry, "%1.2f"), CoeffNodoNod(b.Cls.scy),
                                         TCellaRel::Esito(puntone), CoeffNodoNod(b.Arm.SigNt_X)});
                if (verticali) {
                    riga.push_back(b.Arm.CodeSnt_Y == BarreNonVerificabiliNod ? std::string("n.v.")
                                                                               : CoeffNodoNod(b.Arm.SigNt_Y));
                    riga.push_back(BarreLatoCellaNod(b));
                    // A side without bars fails the joint whatever the
                    // bars' area (its code kept beside that of the area).
                    riga.push_back(TCellaRel::Esito(
                        EsitoInsiemeRel({EsitoCodiceRel(b.Arm.CodeSnt_X), EsitoCodiceRel(b.Arm.CodeSnt_Y),
                                         EsitoCodiceRel(b.Cls.CodeSnc_Y)})));
                } else
                    riga.push_back(TCellaRel::Esito(EsitoCodiceRel(b.Arm.CodeSnt_X)));
            }
            tab.Riga(riga, unione);
        });
    }
    NotaFiloNod(nota);
    RigaVuota(2);
}

namespace {

void LegendaArmaturaNodiNod(bool composte)
{
    const std::string elemento = composte ? "l’asta considerata;" : "il nodo considerato;";
    RigaPNod("Nodo\t\t: numerazione interna del nodo;");
    RigaPNod("Imp.\t\t: impalcato al quale appartiene " + elemento);
    RigaPNod("Filo\t\t: filo fisso al quale appartiene " + elemento);
    RigaPNod("i\t\t: passo staffe;");
    RigaPNod("Ø\t\t: diametro delle staffe;");
    RigaPNod("Bj\t\t: larghezza utile del nodo;");
    RigaRNod("R1\t\t: n" + Rtf_P1 + "st,min" + Rtf_P0 + " · A" + Rtf_P1 + "st" + Rtf_P0 +
             (composte ? " / p · b" : " / passo · b") + Rtf_P1 + "j" + Rtf_P0);
    RigaRNod("R2\t\t: 0.05 · f" + Rtf_P1 + "ck" + Rtf_P0 + " / f" + Rtf_P1 + "yk" + Rtf_P0);
    RigaRNod("Esito\t\t: (n" + Rtf_P1 + "st" + Rtf_P0 + " · A" + Rtf_P1 + "st" + Rtf_P0 + " / i · b" + Rtf_P1 + "j" +
             Rtf_P0 + ")" + Rtf_Fs + " ³ " + Rtf_Ft + "(0.05 · f" + Rtf_P1 + "ck" + Rtf_P0 + " / f" + Rtf_P1 + "yk" +
             Rtf_P0 + ")");
}

// The joint stirrup table: a row per node whose joint was checked.
// `stella`: a node on no fixed line shows its calculation-model number with
// "*"; returns whether one did.
bool TabellaArmaturaNodiNod(const nubrel::TInputMovra& m, bool stella)
{
    bool nota = false;
    {
        TTabellaRel tab(ColonneNod({{"Nodo", 1000}, {"Imp.", 1000}, {"Filo", 1000}, {"i [cm]", 1000}, {"Ø [mm]", 1000},
                                    {"Bj [cm]", 1000}, {"R1", 1000}, {"R2", 1000}, {"Esito", 1000}}),
                        {true});
        PerOgniNodoNod([&](int64_t i, const checkdata::TNodoStru& r) {
            const auto& b = r.Confinamento_Slu;
            if (!b.Eseguita || !PianoStampato(r.Piano))
                return;
            // The stirrup shortfall is kept in the tension code: any failed
            // code of the joint fails the row.
            const TEsitoRel esito = EsitoFlagRel(b.Cls.CodeSnc_X == 0 && b.EsitoVerifiche());
            const bool senza = SenzaStaffeNod(b);
            tab.RigaRtf({TCellaRel::Intero(i + 1), m.DatiGenModello.getNomePiano(r.Piano), FiloNodoNod(m, r, stella, nota),
                         senza ? TCellaRel::NonApplicabile() : TCellaRel::Numero(b.Arm.Inter / 10.0, "%1.1f"),
                         senza ? TCellaRel::NonApplicabile() : TCellaRel::Intero(b.Arm.fi),
                         TCellaRel::Numero(b.Arm.bj / 10.0, "%1.1f"), TCellaRel::Numero(b.Arm.Rap1, "%1.6f"),
                         TCellaRel::Numero(b.Arm.Rap2, "%1.6f"), TCellaRel::Esito(esito)});
        });
    }
    return nota;
}

} // namespace

void StampaControlloArmaturaNodiPilastri(const nubrel::TInputMovra& m)
{
    StampaTitoloParagrafoNumerato(3, " Verifiche SLV - Controllo Armatura Nodo.");
    vantor::StampaBold = false;
    if (!NodiUtilizzabiliNod(m, 1001, "Controllo dell’armatura dei nodi non eseguito: nessun nodo ne riporta i risultati.",
                             [](const checkdata::TNodoStru& r) { return bool(r.Confinamento_Slu.Eseguita); }))
        return;
    const int n = ++NumeroTabella;
    // The main report of a document list: the table is the listing's.
    if (!StampaTabulati) {
        vantor::StampaCr3("Vedi tabella " + std::to_string(n) + ".I");
        RigaVuota(2);
        return;
    }
    LegendaArmaturaNodiNod(false);
    RigaVuota();
    vantor::StampaCr3("Tabella " + std::to_string(n) + ".I");
    const bool nota = TabellaArmaturaNodiNod(m, true);
    NotaFiloNod(nota);
    RigaVuota();
    vantor::StampaCr3("Controllo eseguito in base al punto 7.4.6.2.3 del D.M. 14/01/2008.");
    RigaVuota(2);
}

void StampaParagrafoNodiPilastri(const nubrel::TInputMovra& m)
{
    const auto& c = m.DatiGenModello.StrutturaDatiGenerali.Codici;
    const vantor::TNormativa norma = c.Normativa;
    if (c.ClasseDuttilita == 1 || norma == vantor::TNormativa::DM2018)
        StampaVerificheNodiPilastri(m);
    else
        // The joints of low ductility class get the least-stirrup control
        // (R1 against R2), the only joint check they are given.
        StampaControlloArmaturaNodiPilastri(m);
}

void StampaConfinamentoNodiTraviPilastri(const nubrel::TInputMovra& m)
{
    StampaTitoloParagrafoNumerato(3, " Verifiche SLU - Confinamento Travi-Pilastro");
    vantor::StampaBold = false;
    // A confined joint needs no check of its own: it is listed as well.
    // A node the run left unchecked (no column below) is not a joint.
    auto elencato = [](const checkdata::TNodoStru& r) {
        return r.Confinamento_Slu.Eseguita || (r.Confinato && r.EsitoVerifica != checkdata::EV_None);
    };
    if (!NodiUtilizzabiliNod(m, 301,
                             "Verifica di confinamento dei nodi non eseguita: nessun nodo ne riporta i risultati.",
                             elencato))
        return;
    const int n = ++NumeroTabella;
    // The main report of a document list: the table is the listing's.
    if (!StampaTabulati) {
        vantor::StampaCr3("Vedi tabella " + std::to_string(n) + ".I");
        RigaVuota(2);
        return;
    }
    {
        TTabellaRel tab(ColonneNod({{"Nodo", 1000}, {"Imp.", 1000}, {"Filo", 1000}, {"Conf.", 1000}, {"H [cm]", 1000},
                                    {"Diam. [mm]", 1000}, {"Dist. Lim. [cm]", 1000}, {"Dist. Prog. [cm]", 1000},
                                    {"Esito", 1000}}),
                        {true});
        PerOgniNodoNod([&](int64_t i, const checkdata::TNodoStru& r) {
            const auto& b = r.Confinamento_Slu;
            // A node whose joint was neither checked nor confined has no
            // outcome to show.
            if (!elencato(r) || !PianoStampato(r.Piano))
                return;
            const bool confinato = b.Eseguita ? bool(b.Confinato) : bool(r.Confinato);
            // A joint whose check failed never reads as satisfied, whatever
            // code the confinement kept.
            const TEsitoRel esito = EsitoFlagRel(b.CodErr == 0 && b.EsitoVerifiche());
            std::vector<TCellaRel> riga = {TCellaRel::Intero(i + 1), m.DatiGenModello.getNomePiano(r.Piano),
                                           TCellaRel::Intero(r.Nodo)};
            if (SenzaStaffeNod(b)) {
                riga.insert(riga.end(), {confinato ? "C" : "NC", TCellaRel::Numero(b.H > 0 ? b.H : r.Altezza(), "%1.0f"),
                                         TCellaRel::NonApplicabile(), TCellaRel::NonApplicabile(),
                                         TCellaRel::NonApplicabile()});
            } else if (!confinato || b.Arm.UsaStaffePil) {
                // A check that kept no height of its own: the joint's, the
                // deepest beam's; the check keeps one spacing, the one it
                // settled on.
                riga.insert(riga.end(), {"NC", TCellaRel::Numero(b.H > 0 ? b.H : r.Altezza(), "%1.0f"),
                                         TCellaRel::Intero(b.Arm.fi), TCellaRel::Numero(b.Arm.Inter / 10.0, "%1.1f"),
                                         TCellaRel::Numero(b.Arm.Inter / 10.0, "%1.1f")});
            } else {
                riga.insert(riga.end(), {"C", TCellaRel::NonApplicabile(), TCellaRel::NonApplicabile(),
                                         TCellaRel::NonApplicabile(), TCellaRel::NonApplicabile()});
            }
            riga.push_back(TCellaRel::Esito(esito));
            tab.RigaRtf(riga);
        });
    }
    RigaVuota(2);
}

// --- element kinds without a checker ------------------------------------------

namespace {

// Whether the column records hold a record `scelta` picks, and whether one
// of those was checked (`verificata`).
template <class FScelta, class FVerificata>
TStatoRecordVerifiche ColonneDelTipoNod(const nubrel::TInputMovra& m, FScelta scelta, FVerificata verificata,
                                        bool& presenti)
{
    presenti = false;
    auto stato = StatoRecordVerifiche(m, ".Colonne");
    if (stato == TStatoRecordVerifiche::Mancanti)
        return stato;
    try {
        CartellaRecordRelazione();
        checkdata::TAperturaAutomatica apertura(checkdata::FileColonne());
        const int64_t n = checkdata::TColonna::FileSize();
        auto c = std::make_unique<checkdata::TColonna>();
        bool verificate = false;
        for (int64_t i = 0; i < n; ++i) {
            c->Clear();
            c->FileRead(i);
            if (!scelta(*c))
                continue;
            presenti = true;
            verificate = verificate || verificata(*c);
        }
        if (stato == TStatoRecordVerifiche::Validi && presenti && !verificate)
            stato = TStatoRecordVerifiche::Mancanti;
    } catch (const std::exception&) {
        stato = TStatoRecordVerifiche::Danneggiati;
    }
    return stato;
}

bool ColonnaCompostaNod(const checkdata::TColonna& c) { return c.Mater == checkdata::MatCA && c.Mat_CA.SezComp; }

// Whether a chapter on the joints of composite columns can print its table:
// damaged or stale column records, no composite column, or none that holds
// its check (the hierarchy at its nodes could not count it), give one line
// instead, `mancante` the last.
bool ColonneComposteUtilizzabiliNod(const nubrel::TInputMovra& m, int id, const std::string& mancante)
{
    bool presenti = false;
    const auto stato = ColonneDelTipoNod(
        m, ColonnaCompostaNod,
        [](const checkdata::TColonna& c) { return c.Mat_CA.V().Bool(checkdata::TColonna_Mat_CA::VerCOLEffettuate); },
        presenti);
    if (stato == TStatoRecordVerifiche::Danneggiati || stato == TStatoRecordVerifiche::Obsoleti)
        ParagrafoNonVerificato(id, MessaggioRecordVerifiche(stato, "dei pilastri"));
    else if (!presenti)
        ParagrafoNonVerificato(id, "Nessuna colonna composta acciaio-calcestruzzo nelle verifiche dei pilastri.");
    else if (stato != TStatoRecordVerifiche::Validi)
        ParagrafoNonVerificato(id, mancante);
    else
        return true;
    return false;
}

} // namespace

void StampaTitoloColonneComposte()
{
    StampaTitoloParagrafoNumerato(4, " Colonne composte acciaio calcestruzzo" + vantor::Rtf_I0);
}

void StampaGerarchiaResistenzeColonneComposte(const nubrel::TInputMovra& m)
{
    StampaTitoloParagrafoNumerato(5, " Verifiche SLV - Gerarchia delle resistenze");
    if (!ColonneComposteUtilizzabiliNod(m, 161, "Gerarchia delle resistenze ai nodi delle colonne composte "
                                                "acciaio-calcestruzzo non verificata: nessuna colonna composta ne "
                                                "riporta la verifica.") ||
        !NodiUtilizzabiliNod(m, 161,
                             "Gerarchia delle resistenze ai nodi non verificata: nessun nodo ne riporta i risultati.",
                             [](const checkdata::TNodoStru& r) { return GerarchiaEseguitaNod(r.GerRes); }))
        return;
    LegendaGerarchiaNod();
    RigaVuota();
    std::vector<TColonnaRel> colonne = ColonneNod({{"Nodo", 1000}, {"Imp.", 1000}, {"Filo", 1000}});
    for (int k = 0; k < 4; ++k)
        for (const std::string& t : {SommaPilastriNod(), SommaTraviNod(), CoefficienteNod()})
            colonne.push_back({t, "", 1000});
    colonne.push_back({"Esito", "", 1000});
    TStileTabellaRel stile;
    stile.Punti = 6;
    TTabellaRel tab(std::move(colonne), stile);
    tab.Gruppi({{"", 3}, {"Dati Gerarchia", 12}, {"", 1}});
    PerOgniNodoNod([&](int64_t i, const checkdata::TNodoStru& r) {
        if (!PianoStampato(r.Piano))
            return;
        tab.Apri();
        // A node without a hierarchy of concrete frames (not asked for, or
        // a steel frame's, printed in its own chapter) shows "---" in every
        // value and outcome cell.
        checkdata::TNodoAmpl g = r.GerRes;
        g.VerEseguita = GerarchiaEseguitaNod(r.GerRes);
        const TCellaRel esito = !g.VerEseguita ? TCellaRel("---") : TCellaRel::Esito(EsitoFlagRel(g.esito));
        // The record keeps one figure per direction and sense: the second
        // group of each direction repeats the first.
        for (int segno = 0; segno < 2; ++segno) {
            std::vector<TCellaRel> riga;
            if (segno == 0)
                riga = {TCellaRel::Intero(i + 1), m.DatiGenModello.getNomePiano(r.Piano), TCellaRel::Intero(r.Nodo)};
            else
                riga = {"", "", ""};
            const auto y = segno == 0 ? CelleGerarchiaNod(g, g.SomSollPMinYloc, g.SomMrtMinYloc, g.ResMiny)
                                      : CelleGerarchiaNod(g, g.SomSollPMaxYloc, g.SomMrtMaxYloc, g.ResMaxy);
            const auto z = segno == 0 ? CelleGerarchiaNod(g, g.SomSollPMinZloc, g.SomMrtMinZloc, g.ResMinz)
                                      : CelleGerarchiaNod(g, g.SomSollPMaxZloc, g.SomMrtMaxZloc, g.ResMaxz);
            for (const auto* v : {&y, &y, &z, &z})
                riga.insert(riga.end(), v->begin(), v->end());
            riga.push_back(esito);
            tab.RigaRtf(riga);
        }
    });
    tab.Chiudi();
    RigaVuota(2);
}

void StampaControlloArmaturaNodiColonneComposte(const nubrel::TInputMovra& m)
{
    StampaTitoloParagrafoNumerato(5, " Verifiche SLV - Controllo Armatura Nodo.");
    vantor::StampaBold = false;
    if (!ColonneComposteUtilizzabiliNod(m, 162, "Controllo dell’armatura dei nodi delle colonne composte "
                                                "acciaio-calcestruzzo non eseguito: nessuna colonna composta ne "
                                                "riporta la verifica.") ||
        !NodiUtilizzabiliNod(m, 162,
                             "Controllo dell’armatura dei nodi non eseguito: nessun nodo ne riporta i risultati.",
                             [](const checkdata::TNodoStru& r) { return bool(r.Confinamento_Slu.Eseguita); }))
        return;
    LegendaArmaturaNodiNod(true);
    RigaVuota();
    TabellaArmaturaNodiNod(m, false);
    RigaVuota();
    vantor::StampaCr3("Controllo eseguito in base al punto 7.4.6.2.3 del D.M. 14/01/2008.");
    RigaVuota(2);
}

void StampaGerarchiaResistenzeAste(const nubrel::TInputMovra& m)
{
    // The hierarchy of steel frames is a calculation saved per node: each
    // node that has one prints it, read back from where the check left it;
    // the heading comes with the first such node.
    const auto stato = StatoRecordVerifiche(m, ".NodiStru");
    if (stato != TStatoRecordVerifiche::Validi) {
        StampaTitoloParagrafoNumerato(4, " Gerarchia delle Resistenze");
        ImpostaCarattereTesto();
        ParagrafoNonVerificato(1101, MessaggioRecordVerifiche(stato, "dei nodi"));
        return;
    }
    const fs::path file = NomeFileTmpRel + ".GerResRis";
    bool titolo = false;
    PerOgniNodoNod([&](int64_t, const checkdata::TNodoStru& r) {
        std::error_code ec;
        if (r.GerRes.Mater != checkdata::MatAcciaio || r.GerRes.PosRis < 0 || !PianoStampato(r.Piano) ||
            !fs::exists(file, ec))
            return;
        if (!titolo) {
            StampaTitoloParagrafoNumerato(4, " Gerarchia delle Resistenze");
            ImpostaCarattereTesto();
            titolo = true;
        }
        quarnet::Ttervo_Class t;
        t.Clear();
        {
            vantor::TFlussoFile f(file, vantor::TFlussoFile::Modo::Leggi);
            f.Posiziona(r.GerRes.PosRis);
            t.Apri_Stream(f);
        }
        quarnet::Ttervo_Export e;
        t.Esporta(e);
        quarnet::Stampa_TERVORelazione(e);
    });
    if (titolo)
        ImpostaCarattereTesto();
}

} // namespace report
