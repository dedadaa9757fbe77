#include "report/members/URelazione_VerificheNodi.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "checkdata/UPreferenzeVerifiche.h"
#include "checkdata/UStaffeNodiStru.h"
#include "checkdata/UStruttureDatiVerifiche.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/quarnet/Tervo_class.h"
#include "platform/quarnet/Tervo_relazione.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/Rtfdoc.h"
#include "report/engine/UStatoRelazione.h"
#include "report/engine/URelazioneProcedureComuni.h"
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

void SvuotaCelleNod(int primo, int ultimo)
{
    for (int c = primo; c <= ultimo; ++c) {
        TestiCelle[static_cast<std::size_t>(c)].clear();
        UnioneCelle[static_cast<std::size_t>(c)] = false;
    }
}

// `carattere`: a character size of the table's own (points), 0 for the
// tables' size.
void ApriTabellaNod(std::initializer_list<int> larghezze, int carattere = 0)
{
    int c = 0;
    for (int w : larghezze) {
        Colonna(c, w, 1, c == 0);
        ++c;
    }
    ImpostaCarattereTabelle();
    if (carattere > 0)
        vantor::StampaCharSize = carattere;
    vantor::Rtf_ApriTabella(true, 1, c, LarghezzeColonne, AllineamentiColonne, FlagColonne, "Times New Roman");
    SvuotaCelleNod(0, MaxColonneTabella - 1);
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

// The fixed line of a node; a node on no fixed line shows its number in the
// calculation model with "*".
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
void CelleGerarchiaNod(int c, const checkdata::TNodoAmpl& g, float pilastri, float travi, float coeff)
{
    TestiCelle[static_cast<std::size_t>(c)] = FormattaValoreGerarchia(true, g, pilastri, 0.0f);
    TestiCelle[static_cast<std::size_t>(c + 1)] = FormattaValoreGerarchia(true, g, travi, 0.0f);
    TestiCelle[static_cast<std::size_t>(c + 2)] = FormattaValoreGerarchia(false, g, coeff, travi);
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
    const int n = ++NumeroTabella;
    if (!NodiUtilizzabiliNod(m, 1030,
                             "Gerarchia delle resistenze ai nodi non verificata: nessun nodo ne riporta i risultati.",
                             [](const checkdata::TNodoStru& r) { return GerarchiaEseguitaNod(r.GerRes); }))
        return;
    LegendaGerarchiaNod();
    RigaVuota();
    vantor::StampaCr3("Tabella " + std::to_string(n) + ".I");
    TTabellaVer tab;
    PerOgniNodoNod([&](int64_t i, const checkdata::TNodoStru& r) {
        const auto& g = r.GerRes;
        if (!GerarchiaEseguitaNod(g) || !PianoStampato(r.Piano))
            return;
        if (!tab.aperta) {
            ApriTabellaNod({1000, 1000, 1000, 500, 1000, 1000, 1000, 1000, 1000, 1000, 1000});
            tab.aperta = true;
            TestiCelle[4] = "Dati Gerarchia";
            for (int c : {0, 1, 2, 4, 5, 6, 7, 8})
                UnioneCelle[static_cast<std::size_t>(c)] = true;
            vantor::Rtf_RigaTabella(TestiCelle, UnioneCelle, true);
            SvuotaCelleNod(0, 10);
            TestiCelle[4] = "Dir. X";
            TestiCelle[7] = "Dir. Y";
            for (int c : {0, 1, 2, 4, 5, 7, 8})
                UnioneCelle[static_cast<std::size_t>(c)] = true;
            vantor::Rtf_RigaTabella(TestiCelle, UnioneCelle, true);
            SvuotaCelleNod(0, 10);
            const std::string t[11] = {"Nodo", "Imp.", "Filo", "", SommaPilastriNod(), SommaTraviNod(),
                                       CoefficienteNod(), SommaPilastriNod(), SommaTraviNod(), CoefficienteNod(),
                                       "Esito"};
            for (int c = 0; c < 11; ++c)
                TestiCelle[static_cast<std::size_t>(c)] = t[c];
            vantor::Rtf_RigaTabellaGen(TestiCelle, true);
            SvuotaCelleNod(0, 10);
        }
        const std::string esito = g.esito ? "V" : "NV";
        TestiCelle[0] = FormatoRel("%d", static_cast<int>(i + 1));
        TestiCelle[1] = m.DatiGenModello.getNomePiano(r.Piano);
        TestiCelle[2] = FormatoRel("%d", r.Nodo);
        TestiCelle[3] = "V-";
        CelleGerarchiaNod(4, g, g.SomSollPMinYloc, g.SomMrtMinYloc, g.ResMiny);
        CelleGerarchiaNod(7, g, g.SomSollPMinZloc, g.SomMrtMinZloc, g.ResMinz);
        TestiCelle[10] = esito;
        vantor::Rtf_RigaTabellaGen(TestiCelle, false);
        SvuotaCelleNod(0, 10);
        TestiCelle[3] = "V+";
        CelleGerarchiaNod(4, g, g.SomSollPMaxYloc, g.SomMrtMaxYloc, g.ResMaxy);
        CelleGerarchiaNod(7, g, g.SomSollPMaxZloc, g.SomMrtMaxZloc, g.ResMaxz);
        TestiCelle[10] = esito;
        vantor::Rtf_RigaTabellaGen(TestiCelle, false);
        SvuotaCelleNod(0, 10);
    });
    tab.Chiudi();
    RigaVuota(2);
}

void StampaVerificheNodiPilastri(const nubrel::TInputMovra& m)
{
    StampaTitoloParagrafoNumerato(3, " Verifiche SLV - Verifica Nodo.");
    const int n = ++NumeroTabella;
    if (!NodiUtilizzabiliNod(m, 1001, "Verifica dei nodi non eseguita: nessun nodo ne riporta i risultati.",
                             [](const checkdata::TNodoStru& r) { return bool(r.Confinamento_Slu.Eseguita); }))
        return;
    RigaPNod("Nodo\t\t: numerazione interna del nodo;");
    RigaPNod("Filo\t\t: filo fisso al quale appartiene il nodo considerato;");
    RigaPNod("D staffe\t\t: passo delle staffe;");
    RigaPNod("Ø\t\t: diametro delle staffe e, tra parentesi, numero dei loro bracci in X / in Y;");
    RigaPNod("S traz\t\t: coefficiente di sicurezza per integrità per fessurazione;");
    RigaPNod("S comp\t\t: coefficiente di sicurezza per compressione puntone diagonale;");
    RigaPNod("Esito\t\t: Esito della verifica : V = VERIFICATA;");
    RigaPNod("\t\t\t\t     : NV = NON VERIFICATA;");
    RigaVuota();
    vantor::StampaCr3("Tabella " + std::to_string(n) + ".I");
    const bool circolare = UsaCircolareNod();
    bool nota = false;
    {
        TTabellaVer tab;
        PerOgniNodoNod([&](int64_t, const checkdata::TNodoStru& r) {
            const auto& b = r.Confinamento_Slu;
            if (!b.Eseguita || !PianoStampato(r.Piano))
                return;
            if (!tab.aperta) {
                ApriTabellaNod({700, 1000, 700, 1000, 700, 800, 800, 1000, 1000, 1000, 1000, 900, 1000, 900});
                tab.aperta = true;
                const std::string t[14] = {"Nodo", "Imp.", "Filo", "D staffe [cm]", "Ø [mm]",
                                           Rtf_Fs + "h" + Rtf_Ft, Rtf_Fs + "n" + Rtf_Ft + "d", "VjbdX [daN]",
                                           "S comp X", "VjbdY [daN]", "S comp Y", "Esito comp", "S traz",
                                           "Esito traz"};
                for (int c = 0; c < 14; ++c)
                    TestiCelle[static_cast<std::size_t>(c)] = t[c];
                vantor::Rtf_RigaTabellaGen(TestiCelle, true);
                SvuotaCelleNod(0, 13);
            }
            TestiCelle[0] = FormatoRel("%d", r.IndSef);
            TestiCelle[1] = m.DatiGenModello.getNomePiano(r.Piano);
            TestiCelle[2] = FiloNodoNod(m, r, true, nota);
            TestiCelle[3] = FormatoRel("%d", static_cast<int>(std::lround(b.Arm.Inter / 10.0)));
            TestiCelle[4] = FormatoRel("%d", b.Arm.fi);
            // The legs the check designed, which may be more than the
            // column's: an engineer lays what the check verified.
            if (const auto sp = checkdata::StaffeNodoProgettate(r))
                TestiCelle[4] += " (" + std::to_string(sp->BracciX) + "/" + std::to_string(sp->BracciY) + ")";
            if (circolare && r.Confinato) {
                TestiCelle[5] = "Confinato con applicazione della Circolare 7/2019";
                for (int c = 5; c <= 12; ++c)
                    UnioneCelle[static_cast<std::size_t>(c)] = true;
            } else {
                TestiCelle[5] = FormatoRel("%1.2f", b.Cls.eta);
                TestiCelle[6] = FormatoRel("%1.2f", b.Cls.nid);
                TestiCelle[7] = FormatoRel("%1.2f", b.Cls.Rx);
                TestiCelle[8] = CoeffNodoNod(b.Cls.scx);
                TestiCelle[9] = FormatoRel("%1.2f", b.Cls.Ry);
                TestiCelle[10] = CoeffNodoNod(b.Cls.scy);
                // The strut fails also on a code the ratios do not show
                // (the axial force beyond the joint's limit).
                TestiCelle[11] = b.Cls.scx >= 1.0f && b.Cls.scy >= 1.0f && b.Cls.CodeSnc_X == 0 ? "V" : "NV";
                TestiCelle[12] = CoeffNodoNod(b.Arm.SigNt_X);
                TestiCelle[13] = b.Arm.CodeSnt_X != 0 ? "NV" : "V";
            }
            vantor::Rtf_RigaTabella(TestiCelle, UnioneCelle, false);
            SvuotaCelleNod(0, 13);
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
        TTabellaVer tab;
        PerOgniNodoNod([&](int64_t i, const checkdata::TNodoStru& r) {
            const auto& b = r.Confinamento_Slu;
            if (!b.Eseguita || !PianoStampato(r.Piano))
                return;
            if (!tab.aperta) {
                ApriTabellaNod({1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000});
                tab.aperta = true;
                const char* t[9] = {"Nodo", "Imp.", "Filo", "i [cm]", "Ø [mm]", "Bj [cm]", "R1", "R2", "Esito"};
                for (int c = 0; c < 9; ++c)
                    TestiCelle[static_cast<std::size_t>(c)] = t[c];
                vantor::Rtf_RigaTabellaGen(TestiCelle, true);
                SvuotaCelleNod(0, 8);
            }
            TestiCelle[0] = FormatoRel("%d", static_cast<int>(i + 1));
            TestiCelle[1] = m.DatiGenModello.getNomePiano(r.Piano);
            TestiCelle[2] = FiloNodoNod(m, r, stella, nota);
            TestiCelle[3] = FormatoRel("%1.1f", b.Arm.Inter / 10.0);
            TestiCelle[4] = FormatoRel("%d", b.Arm.fi);
            TestiCelle[5] = FormatoRel("%1.1f", b.Arm.bj / 10.0);
            TestiCelle[6] = FormatoRel("%1.6f", b.Arm.Rap1 + 0.0);
            TestiCelle[7] = FormatoRel("%1.6f", b.Arm.Rap2 + 0.0);
            // The stirrup shortfall is kept in the tension code: any failed
            // code of the joint fails the row.
            TestiCelle[8] = b.Cls.CodeSnc_X != 0 || !b.EsitoVerifiche() ? "NV" : "V";
            vantor::Rtf_RigaTabellaGen(TestiCelle, false);
            SvuotaCelleNod(0, 8);
        });
    }
    return nota;
}

} // namespace

void StampaControlloArmaturaNodiPilastri(const nubrel::TInputMovra& m)
{
    StampaTitoloParagrafoNumerato(3, " Verifiche SLV - Controllo Armatura Nodo.");
    vantor::StampaBold = false;
    const int n = ++NumeroTabella;
    if (!NodiUtilizzabiliNod(m, 1001, "Controllo dell’armatura dei nodi non eseguito: nessun nodo ne riporta i risultati.",
                             [](const checkdata::TNodoStru& r) { return bool(r.Confinamento_Slu.Eseguita); }))
        return;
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
    const int norma = static_cast<int>(c.Normativa);
    if (c.ClasseDuttilita == 1 || norma == 6)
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
    ++NumeroTabella;
    // A confined joint needs no check of its own: it is listed as well.
    // A node the run left unchecked (no column below) is not a joint.
    auto elencato = [](const checkdata::TNodoStru& r) {
        return r.Confinamento_Slu.Eseguita || (r.Confinato && r.EsitoVerifica != checkdata::EV_None);
    };
    if (!NodiUtilizzabiliNod(m, 301,
                             "Verifica di confinamento dei nodi non eseguita: nessun nodo ne riporta i risultati.",
                             elencato))
        return;
    {
        TTabellaVer tab;
        PerOgniNodoNod([&](int64_t i, const checkdata::TNodoStru& r) {
            const auto& b = r.Confinamento_Slu;
            // A node whose joint was neither checked nor confined has no
            // outcome to show.
            if (!elencato(r) || !PianoStampato(r.Piano))
                return;
            if (!tab.aperta) {
                ApriTabellaNod({1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000});
                tab.aperta = true;
                const char* t[9] = {"Nodo",         "Imp.",           "Filo", "Conf.", "H [cm]", "Diam. [mm]",
                                    "Dist. Lim. [cm]", "Dist. Prog. [cm]", "Esito"};
                for (int c = 0; c < 9; ++c)
                    TestiCelle[static_cast<std::size_t>(c)] = t[c];
                vantor::Rtf_RigaTabellaGen(TestiCelle, true);
                SvuotaCelleNod(0, 8);
            }
            TestiCelle[0] = FormatoRel("%d", static_cast<int>(i + 1));
            TestiCelle[1] = m.DatiGenModello.getNomePiano(r.Piano);
            TestiCelle[2] = FormatoRel("%d", r.Nodo);
            const bool confinato = b.Eseguita ? bool(b.Confinato) : bool(r.Confinato);
            // A joint whose check failed never reads as satisfied, whatever
            // code the confinement kept.
            const bool fallito = b.CodErr != 0 || !b.EsitoVerifiche();
            if (!confinato || b.Arm.UsaStaffePil) {
                TestiCelle[3] = "NC";
                // A check that kept no height of its own: the joint's, the
                // deepest beam's.
                TestiCelle[4] = FormatoRel("%1.0f", (b.H > 0 ? b.H : r.Altezza()) + 0.0);
                TestiCelle[5] = FormatoRel("%d", b.Arm.fi);
                // The check keeps one spacing, the one it settled on.
                TestiCelle[6] = FormatoRel("%1.1f", b.Arm.Inter / 10.0);
                TestiCelle[7] = FormatoRel("%1.1f", b.Arm.Inter / 10.0);
                TestiCelle[8] = fallito ? "NV" : "V";
            } else {
                TestiCelle[3] = "C";
                for (int c = 4; c <= 7; ++c)
                    TestiCelle[static_cast<std::size_t>(c)] = "-";
                TestiCelle[8] = fallito ? "NV" : "V";
            }
            vantor::Rtf_RigaTabellaGen(TestiCelle, false);
            SvuotaCelleNod(0, 8);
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
    TTabellaVer tab;
    PerOgniNodoNod([&](int64_t i, const checkdata::TNodoStru& r) {
        if (!PianoStampato(r.Piano))
            return;
        if (!tab.aperta) {
            ApriTabellaNod({1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000,
                            1000},
                           6);
            tab.aperta = true;
            UnioneCelle[0] = UnioneCelle[1] = true;
            TestiCelle[3] = "Dati Gerarchia";
            for (int c = 3; c <= 13; ++c)
                UnioneCelle[static_cast<std::size_t>(c)] = true;
            vantor::Rtf_RigaTabella(TestiCelle, UnioneCelle, true);
            SvuotaCelleNod(0, 15);
            TestiCelle[0] = "Nodo";
            TestiCelle[1] = "Imp.";
            TestiCelle[2] = "Filo";
            for (int c = 3; c <= 12; c += 3) {
                TestiCelle[static_cast<std::size_t>(c)] = SommaPilastriNod();
                TestiCelle[static_cast<std::size_t>(c + 1)] = SommaTraviNod();
                TestiCelle[static_cast<std::size_t>(c + 2)] = CoefficienteNod();
            }
            TestiCelle[15] = "Esito";
            vantor::Rtf_RigaTabellaGen(TestiCelle, true);
            SvuotaCelleNod(0, 15);
        }
        // A node without a hierarchy of concrete frames (not asked for, or
        // a steel frame's, printed in its own chapter) shows "---" in every
        // value and outcome cell.
        checkdata::TNodoAmpl g = r.GerRes;
        g.VerEseguita = GerarchiaEseguitaNod(r.GerRes);
        const std::string esito = !g.VerEseguita ? "---" : g.esito ? "V" : "NV";
        // The record keeps one figure per direction and sense: the second
        // group of each direction repeats the first.
        TestiCelle[0] = FormatoRel("%d", static_cast<int>(i + 1));
        TestiCelle[1] = m.DatiGenModello.getNomePiano(r.Piano);
        TestiCelle[2] = FormatoRel("%d", r.Nodo);
        for (int c : {3, 6})
            CelleGerarchiaNod(c, g, g.SomSollPMinYloc, g.SomMrtMinYloc, g.ResMiny);
        for (int c : {9, 12})
            CelleGerarchiaNod(c, g, g.SomSollPMinZloc, g.SomMrtMinZloc, g.ResMinz);
        TestiCelle[15] = esito;
        vantor::Rtf_RigaTabellaGen(TestiCelle, false);
        SvuotaCelleNod(0, 15);
        for (int c : {3, 6})
            CelleGerarchiaNod(c, g, g.SomSollPMaxYloc, g.SomMrtMaxYloc, g.ResMaxy);
        for (int c : {9, 12})
            CelleGerarchiaNod(c, g, g.SomSollPMaxZloc, g.SomMrtMaxZloc, g.ResMaxz);
        TestiCelle[15] = esito;
        vantor::Rtf_RigaTabellaGen(TestiCelle, false);
        SvuotaCelleNod(0, 15);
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
