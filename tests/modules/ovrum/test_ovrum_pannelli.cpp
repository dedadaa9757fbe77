// The general report editor's engine without a window: every panel's
// controls copied into the record and back, field by field (a table of
// control value -> record field -> control value, numbers with "." as
// separator, line lists, choices, texts cut at their capacity); the
// completion images of the chapter tree for the record states of the
// editor's rules; the panels' placement and slide, the chapter menu and the
// tree's folders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <memory>
#include <string>

#include "modules/neve/UFileNeve.h"
#include "modules/ovrum/UOvrumCapitoli.h"
#include "modules/ovrum/UOvrumFile.h"
#include "modules/ovrum/UOvrumImporta.h"
#include "modules/ovrum/UOvrumListe.h"
#include "modules/ovrum/UOvrumPannelli.h"
#include "modules/ovrum/UOvrumStampa.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/Rtfdoc.h"
#include "platform/vantor2/MappaImmagine.h"
#include "support/cartella_prova.h"

using namespace ovrum;
using report::TFamigliaRiepilogo;

namespace {

using VS = std::vector<std::string>;

// One control of the table: what the test types into it, what the record
// then holds.
struct TCasoCopia {
    const char* controllo;
    std::function<void(TPannelliOvrum&)> imposta;
    std::function<bool(const TOvrum&)> campo;
};

bool Cella(const TOvrum& r, report::TFamigliaRiepilogo f, report::TStatoLimiteRiepilogo s, report::TVerificaRiepilogo v)
{
    return r.SL.Verifiche[static_cast<std::size_t>(f)][static_cast<std::size_t>(s)][static_cast<std::size_t>(v)].Eseguita;
}

std::vector<TCasoCopia> CasiCopia()
{
    using namespace report;
    auto testo = [](const char* n, std::string v) { return [n, v](TPannelliOvrum& p) { p.Testi[n] = v; }; };
    auto righe = [](const char* n, VS v) { return [n, v](TPannelliOvrum& p) { p.Righe[n] = v; }; };
    auto indice = [](const char* n, int v) { return [n, v](TPannelliOvrum& p) { p.Indici[n] = v; }; };
    auto spunta = [](const char* n, bool v = true) { return [n, v](TPannelliOvrum& p) { p.Spunte[n] = v; }; };
    auto voce = [](const char* n, std::size_t i) {
        return [n, i](TPannelliOvrum& p) {
            auto s = p.SpunteDi(n);
            s[i] = true;
            p.SpunteVoci[n] = s;
        };
    };
    const std::string lungo(30, 'x');
    return {
        // Object, site, parties.
        {"RichEdit1", righe("RichEdit1", {"Nuovo edificio residenziale", "in via Roma"}),
         [](const TOvrum& r) { return r.Oggetto == VS{"Nuovo edificio residenziale", "in via Roma", ""}; }},
        {"EditEx7", testo("EditEx7", "15.6543"), [](const TOvrum& r) { return r.Loc.Long == 15.6543f; }},
        {"EditEx71", testo("EditEx71", "38.1"), [](const TOvrum& r) { return r.Loc.Lat == 38.1f; }},
        {"ComboBox8", indice("ComboBox8", 2), [](const TOvrum& r) { return !r.Loc.Provincia.empty(); }},
        {"Edit3", testo("Edit3", "Via Roma 1"), [](const TOvrum& r) { return r.Loc.Indirizzo == "Via Roma 1"; }},
        {"Edit7", testo("Edit7", lungo), [](const TOvrum& r) { return r.Loc.Foglio == std::string(20, 'x'); }},
        {"Edit8", testo("Edit8", "125"), [](const TOvrum& r) { return r.Loc.Particella == "125"; }},
        {"Edit9", testo("Edit9", "3"), [](const TOvrum& r) { return r.Loc.Sub == "3"; }},
        {"Edit4", testo("Edit4", "Mario Rossi"), [](const TOvrum& r) { return r.Sogg.Committente == "Mario Rossi"; }},
        {"Edit11", testo("Edit11", "Reggio Calabria"), [](const TOvrum& r) { return r.Sogg.Citta_Comm == "Reggio Calabria"; }},
        {"ComboBox6", indice("ComboBox6", 0), [](const TOvrum& r) { return !r.Sogg.Prov_Prog.empty(); }},
        {"Edit51", testo("Edit51", "Ingegnere"), [](const TOvrum& r) { return r.Sogg.Qual_Calc == "Ingegnere"; }},
        {"Edit21", testo("Edit21", "0965 123456"), [](const TOvrum& r) { return r.Sogg.Tel_Dir == "0965 123456"; }},
        // Building type: "Altro" stores the typed text.
        {"RadioGroup1", indice("RadioGroup1", 5), [](const TOvrum& r) { return r.TipoCostr.indTipoStrutt == 5; }},
        {"Edit22", testo("Edit22", "Capannone"), [](const TOvrum& r) { return r.TipoCostr.TipoStrutt == "Capannone"; }},
        {"CheckBox60", spunta("CheckBox60"), [](const TOvrum& r) { return r.TipoCostr.EdificioEsistente; }},
        // Geometry, boundaries, interferences, geology, model.
        {"Edit24", testo("Edit24", "12.50"), [](const TOvrum& r) { return r.DescrGeom.Larg == "12.50"; }},
        {"SpinEdit1", indice("SpinEdit1", 1), [](const TOvrum& r) { return r.DescrGeom.NumeroLiv == 1; }},
        {"RichEdit2", righe("RichEdit2", {"Piano terra"}),
         [](const TOvrum& r) { return r.DescrGeom.Liv[0].Descr == VS{"Piano terra", ""} && r.DescrGeom.NumLineeLiv.at(1) == 1; }},
        {"TabSheet2", testo("TabSheet2", "Prospetto Sud"), [](const TOvrum& r) { return r.DescrGeom.Prosp[1].NomeProsp == "Prospetto Sud"; }},
        {"RichEdit4", righe("RichEdit4", {"Lato strada"}), [](const TOvrum& r) { return r.DescrGeom.Prosp[1].Descr == VS{"Lato strada", ""}; }},
        {"RichEdit12", righe("RichEdit12", {"Confina con", "la strada"}),
         [](const TOvrum& r) { return r.Conf.DescrEst == VS{"Confina con", "la strada", ""}; }},
        {"RichEdit15", righe("RichEdit15", {"Nessuna condotta"}), [](const TOvrum& r) { return r.Inter.DescrAcqua == VS{"Nessuna condotta", ""}; }},
        {"RichEdit20", righe("RichEdit20", {"Terreno alluvionale"}), [](const TOvrum& r) { return r.DescrCarGeo == VS{"Terreno alluvionale", ""}; }},
        {"RichEdit31", righe("RichEdit31", {"Telaio spaziale"}), [](const TOvrum& r) { return r.ModStrutt == VS{"Telaio spaziale", ""}; }},
        // Materials (mortars), nominal life, classes, actions.
        {"CheckBox48", spunta("CheckBox48"), [](const TOvrum& r) { return r.CarMat.PresMaltaForte; }},
        {"Edit15", testo("Edit15", "150"), [](const TOvrum& r) { return r.CarMat.ResCompr == "150"; }},
        {"RadioGroup4", indice("RadioGroup4", 1),
         [](const TOvrum& r) { return r.Vita.indice == 2 && r.Vita.Vita == "Opere Ordinarie"; }},
        {"EditEx1", testo("EditEx1", "50"), [](const TOvrum& r) { return r.Vita.Valore == 50; }},
        {"RadioGroup5", indice("RadioGroup5", 2), [](const TOvrum& r) { return r.indiceClasse == 3 && r.ClasseCostr == "III"; }},
        {"RadioGroup6", indice("RadioGroup6", 1), [](const TOvrum& r) { return r.ClasseDutt == 2; }},
        {"CheckBox15", spunta("CheckBox15"), [](const TOvrum& r) { return r.Azioni.StampaAzVento; }},
        {"RichEdit25", righe("RichEdit25", {"Zona I alpina"}), [](const TOvrum& r) { return r.Azioni.CarNeve.DescrNeve == VS{"Zona I alpina", ""}; }},
        {"Edit_Q", testo("Edit_Q", "3.9"), [](const TOvrum& r) { return r.Azioni.AzSism.FattStrutt == 3.9; }},
        {"Edit_Smorz", testo("Edit_Smorz", "0.05"), [](const TOvrum& r) { return r.Azioni.AzSism.CoeffVisc == 0.05; }},
        {"cmbSuoloFond", indice("cmbSuoloFond", 2), [](const TOvrum& r) { return r.Azioni.AzSism.SuoloFond == 2; }},
        {"ComboImport", indice("ComboImport", 2), [](const TOvrum& r) { return r.Azioni.AzSism.CatTopo == 3; }},
        {"cmbZona", indice("cmbZona", 2), [](const TOvrum& r) { return r.ZonaSismica == 2; }},
        {"CheckBox27", spunta("CheckBox27"), [](const TOvrum& r) { return r.SismaZ_presente; }},
        {"TabSheet22", testo("TabSheet22", "Urti"), [](const TOvrum& r) { return r.Azioni.NomeAltro == "Urti"; }},
        // Limit states: list items into their summary cells, SLE boxes.
        {"CheckListBox9", voce("CheckListBox9", 2),
         [](const TOvrum& r) { return Cella(r, FR_PareteMur, SR_SLV, VR_TaglioScorr) && !Cella(r, FR_PareteMur, SR_SLV, VR_ComprLat); }},
        {"CheckListBox1", voce("CheckListBox1", 1),
         [](const TOvrum& r) { return Cella(r, FR_TraveCA, SR_SLV, VR_Taglio) && !Cella(r, FR_TraveCA, SR_SLV, VR_FlessComp); }},
        {"CheckListBox25", voce("CheckListBox25", 0), [](const TOvrum& r) { return Cella(r, FR_Pali, SR_SLD, VR_PrexFlex); }},
        {"CheckBox10", spunta("CheckBox10"), [](const TOvrum& r) { return Cella(r, FR_TraveCA, SR_SLEFreq, VR_Fess); }},
        {"CheckBox43", spunta("CheckBox43"), [](const TOvrum& r) { return Cella(r, FR_Pali, SR_SLEQuasiPerm, VR_TensEser); }},
        {"CheckListBox14", voce("CheckListBox14", 0),
         [](const TOvrum& r) { return r.Solaio[0] == VociTipiSolaio()[0].codice && r.Solaio[1] == 3; }},
        {"ComboBox12", indice("ComboBox12", 1), [](const TOvrum& r) { return r.VerGeo.indApproccio == 2; }},
        {"CheckBox61", spunta("CheckBox61"), [](const TOvrum& r) { return r.VerGeo.Stampata; }},
        {"CheckListBox20", voce("CheckListBox20", 3), [](const TOvrum& r) { return r.VerGeo.ElemPresente[3] && !r.VerGeo.ElemPresente[0]; }},
        {"CheckBox6", spunta("CheckBox6"), [](const TOvrum& r) { return r.SLD.EseguiVerifica; }},
        {"SpinEdit5", indice("SpinEdit5", 2), [](const TOvrum& r) { return r.SLD.NumTamp == 2; }},
        {"RichEdit33", righe("RichEdit33", {"Laterizio forato", "spessore 30 cm"}),
         [](const TOvrum& r) { return r.SLD.SLDDescr[1] == "Laterizio forato\nspessore 30 cm"; }},
        {"TabSheet71", testo("TabSheet71", "Esterni"), [](const TOvrum& r) { return r.SLD.NomeTamp[1] == "Esterni"; }},
        {"Edit37", testo("Edit37", "0.005"), [](const TOvrum& r) { return r.SLD.ValLim == "0.005"; }},
        {"ComboBox2", indice("ComboBox2", 1), [](const TOvrum& r) { return r.SLD.IndiceTamp == "7.5"; }},
        // Software, analysis, texts, attachments.
        {"Edit32", testo("Edit32", "Movra"), [](const TOvrum& r) { return r.InfoCodCalc.NomeSoftware == "Movra"; }},
        {"RichEdit21", righe("RichEdit21", {"Calcolo agli elementi finiti"}),
         [](const TOvrum& r) { return r.InfoCodCalc.Descr == VS{"Calcolo agli elementi finiti", ""}; }},
        {"RadioGroup7", indice("RadioGroup7", 1), [](const TOvrum& r) { return r.tipoStrutt == 1 && r.tipoAnOrizz == 2; }},
        {"RichEdit28", righe("RichEdit28", {"Stati limite"}), [](const TOvrum& r) { return r.TeoriaVerif == VS{"Stati limite", ""}; }},
        {"RichEdit30", righe("RichEdit30", {"D.M. 17/01/2018"}), [](const TOvrum& r) { return r.Normative == VS{"D.M. 17/01/2018", ""}; }},
        {"CheckListBox15", voce("CheckListBox15", 3),
         [](const TOvrum& r) { return r.Allegati.TipoListaForn[3] && r.Allegati.NomeTipoListaForn[3] == "Relazione geologica"; }},
    };
}

// The control's value as the engine holds it, whatever its kind.
std::string Valore(const TPannelliOvrum& p, const std::string& n)
{
    const TDescrControllo* c = Controllo(n);
    if (!c)
        return "caption:" + p.Testo(n);
    std::string v;
    switch (c->tipo) {
    case TTipoControllo::Righe:
        for (const auto& s : p.Linee(n)) v += s + "|";
        return v;
    case TTipoControllo::Spunta:
    case TTipoControllo::Opzione:
        return p.Spunta(n) ? "1" : "0";
    case TTipoControllo::ElencoSpunte:
        for (bool b : p.SpunteDi(n)) v += b ? "1" : "0";
        return v;
    case TTipoControllo::Gruppo:
    case TTipoControllo::Scelta:
    case TTipoControllo::Elenco:
    case TTipoControllo::Contatore:
        return std::to_string(p.Indice(n));
    default:
        return p.Testo(n);
    }
}

} // namespace

TEST(PannelliRelazione, OgniControlloDelleTabelleEsisteUnaVolta)
{
    std::set<std::string> nomi;
    for (const auto& c : ControlliPannelli()) EXPECT_TRUE(nomi.insert(c.nome).second) << c.nome;
    EXPECT_EQ(Pannelli().size(), 38u);
    // Every panel of the tree has its table entry.
    for (const auto& n : NodiCapitoli())
        EXPECT_TRUE(std::any_of(Pannelli().begin(), Pannelli().end(), [&](const auto& d) { return d.nome == n.pannello; }))
            << n.pannello;
    for (const auto& c : CasiCopia())
        EXPECT_TRUE(Controllo(c.controllo) || std::any_of(PaginePannelli().begin(), PaginePannelli().end(),
                                                         [&](const auto& g) { return g.nome == c.controllo; }))
            << c.controllo;
}

TEST(PannelliRelazione, CopiaAndataERitornoCampoPerCampo)
{
    const auto casi = CasiCopia();
    TPannelliOvrum p = PannelliIniziali();
    for (const auto& c : casi) c.imposta(p);
    auto r = std::make_unique<TOvrum>();
    r->normativa = vantor::TNormativa::DM2018;
    EditToVar(p, *r);
    for (const auto& c : casi) EXPECT_TRUE(c.campo(*r)) << c.controllo;
    // Back into a new window's controls: each control shows what was typed.
    TPannelliOvrum q = PannelliIniziali();
    TEditoriRelazione ed;
    VarToEdit(*r, ed, q);
    for (const auto& c : casi) {
        if (std::string(c.controllo) == "Edit7") {
            EXPECT_EQ(q.Testo("Edit7"), std::string(20, 'x'));
            continue;
        }
        EXPECT_EQ(Valore(q, c.controllo), Valore(p, c.controllo)) << c.controllo;
    }
    // Record -> controls -> record gives the same record, and a second copy
    // of the same controls changes nothing.
    EditToVar(q, *r);
    auto r2 = std::make_unique<TOvrum>(*r);
    TPannelliOvrum q2 = PannelliIniziali();
    VarToEdit(*r2, ed, q2);
    EditToVar(q2, *r2);
    EXPECT_TRUE(*r == *r2);
    EditToVar(q2, *r2);
    EXPECT_TRUE(*r == *r2);
    EXPECT_EQ(r->Oggetto.size(), 3u);
}

TEST(PannelliRelazione, CasiDellaCopia)
{
    auto r = std::make_unique<TOvrum>();
    // Any structure type but "Altro" stores its item's text, whatever Edit22 holds.
    TPannelliOvrum p = PannelliIniziali();
    p.Indici["RadioGroup1"] = 0;
    p.Testi["Edit22"] = "ignorato";
    // No "Altro" interference: the text of its editor is not stored.
    p.Righe["RichEdit18"] = {"non salvato"};
    // Under D.M. 2008 the drift limit's second item is 10.
    p.Indici["ComboBox2"] = 1;
    // An unticked slab kind stores 3, "BALCONE C.A." its code.
    r->normativa = vantor::TNormativa::DM2008;
    EditToVar(p, *r);
    EXPECT_EQ(r->TipoCostr.TipoStrutt, "Edifici con struttura in cemento armato");
    EXPECT_EQ(r->Inter.NumInterf, 0);
    EXPECT_TRUE(r->Inter.Interf[0].Descr.empty());
    EXPECT_EQ(r->SLD.IndiceTamp, "10");
    for (auto b : r->Solaio) EXPECT_EQ(b, 3);
    // An empty infill description leaves the stored one.
    r->SLD.SLDDescr[0] = "prima";
    EditToVar(p, *r);
    EXPECT_EQ(r->SLD.SLDDescr[0], "prima");
    // A description of n lines is n + 1 elements and comes back as n lines,
    // however often it is saved.
    p.Righe["RichEdit1"] = {"a", "b", "c"};
    for (int i = 0; i < 3; ++i) {
        EditToVar(p, *r);
        TEditoriRelazione ed;
        VarToEdit(*r, ed, p);
    }
    EXPECT_EQ(r->Oggetto.size(), 4u);
    EXPECT_EQ(p.Linee("RichEdit1"), (VS{"a", "b", "c"}));
    // The spectrum page shows each limit state's ag, F0 and Tc* of the site.
    ScriviPericolosita(*r, SS_SLV, {475, 0.23, 2.4, 0.3});
    ScriviPericolosita(*r, SS_SLD, {50, 0.08, 2.5, 0.27});
    ScriviPericolosita(*r, SS_SLO, {30, 0.06, 2.45, 0.25});
    ScriviPericolosita(*r, SS_SLC, {975, 0.3, 2.42, 0.33});
    TEditoriRelazione ed;
    VarToEdit(*r, ed, p);
    const std::vector<std::pair<const char*, const char*>> spettro{
        {"EditEx2", "0.230"}, {"EditEx3", "2.400"}, {"EditEx35", "0.300"}, {"EditEx65", "0.300"},
        {"EditEx66", "2.420"}, {"EditEx67", "0.330"}, {"EditEx36", "0.080"}, {"EditEx53", "2.500"},
        {"EditEx64", "0.270"}, {"EditEx68", "0.060"}, {"EditEx69", "2.450"}, {"EditEx70", "0.250"}};
    for (const auto& [n, v] : spettro) EXPECT_EQ(p.Testo(n), v) << n;
    // Numbers: "." separator, a text that is not a number reads 0.
    bool ok = true;
    EXPECT_EQ(LeggiNumero("0.0000", &ok), 0.0);
    EXPECT_TRUE(ok);
    EXPECT_EQ(LeggiNumero("12,5", &ok), 0.0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(TestoNumero(15.6543f), "15.6543");
    EXPECT_EQ(TestoNumero(3.9), "3.9");
}

TEST(PannelliRelazione, MiscelePerSchedaDelCalcestruzzo)
{
    // Three concretes, the third shown: the others from the window's arrays.
    TPannelliOvrum p = PannelliIniziali();
    p.Voci["TabControl7"] = {"C20/25", "C25/30", "C28/35"};
    p.Indici["TabControl7"] = 2;
    p.Cemento = {"3", "3.5", "old"};
    p.Indici["SpinEdit7"] = 16;
    p.Testi["Edit38"] = "4";
    p.Indici["ComboBox11"] = 3;
    auto r = std::make_unique<TOvrum>();
    r->Importato = false;
    p.Voci["LB_Mat_Cls"] = {"C20/25", "C25/30"};
    EditToVar(p, *r);
    EXPECT_EQ(r->CarMat.Cemento[0], "3");
    EXPECT_EQ(r->CarMat.Cemento[1], "3.5");
    EXPECT_EQ(r->CarMat.Cemento[2], "4");
    EXPECT_EQ(r->CarMat.dimMaxAgg[2], "16");
    EXPECT_EQ(r->Consistenza[2], "S4");
    // A report that was not imported counts the listed materials used.
    EXPECT_TRUE(r->UsatoCls[0] && r->UsatoCls[1] && !r->UsatoCls[2]);
    auto imp = std::make_unique<TOvrum>();
    imp->Importato = true;
    imp->UsatoCls[0] = true;
    EditToVar(p, *imp);
    EXPECT_TRUE(imp->UsatoCls[0] && !imp->UsatoCls[1]);
}

// ---------------------------------------------------------------------------
// Completion images.

namespace {

struct TCasoIcone {
    const char* nome;
    std::function<void(TPannelliOvrum&, TOvrum&, TStatoAlbero&)> stato;
    std::vector<std::pair<int, int>> attese; // node -> image
};

void Riempi(TPannelliOvrum& p, std::initializer_list<const char*> righe)
{
    for (const char* n : righe) p.Righe[n] = {"testo"};
}

std::vector<TCasoIcone> CasiIcone()
{
    auto vuoti = [](int img) {
        std::vector<std::pair<int, int>> v;
        for (int n : {0, 1, 2, 5, 10, 11, 13, 16, 43, 12, 40}) v.push_back({n, img});
        return v;
    };
    std::vector<TCasoIcone> c;
    c.push_back({"ogni pannello vuoto", [](TPannelliOvrum& p, TOvrum&, TStatoAlbero&) {
                     p.Testi["EditEx7"] = p.Testi["EditEx71"] = "0.0000";
                 }, vuoti(0)});
    c.push_back({"importato", [](TPannelliOvrum&, TOvrum& r, TStatoAlbero&) { r.Importato = true; },
                 {{12, 6}, {40, 6}, {0, 0}}});
    c.push_back({"calcestruzzo non spuntato, padri chiusi", [](TPannelliOvrum&, TOvrum&, TStatoAlbero&) {},
                 {{19, 6}, {20, 6}, {30, 6}, {31, 6}, {33, 6}, {34, 6}, {36, 6}, {37, 6},
                  {18, 8}, {29, 8}, {32, 8}, {35, 8}}});
    c.push_back({"padre completo aperto", [](TPannelliOvrum&, TOvrum&, TStatoAlbero& a) { a.espanso[18] = true; },
                 {{18, 9}}});
    c.push_back({"padre incompleto aperto e chiuso", [](TPannelliOvrum&, TOvrum&, TStatoAlbero& a) {
                     a.espanso[4] = true;
                 }, {{4, 5}, {17, 4}}});
    c.push_back({"calcestruzzo spuntato senza materiale: i nodi restano", [](TPannelliOvrum& p, TOvrum&, TStatoAlbero& a) {
                     p.Spunte["CheckBox1"] = true;
                     a.immagini[19] = 2;
                     a.immagini[33] = 2;
                 }, {{19, 2}, {33, 2}, {30, 0}, {17, 4}}});
    c.push_back({"calcestruzzo con materiale e spunte", [](TPannelliOvrum& p, TOvrum&, TStatoAlbero&) {
                     p.Spunte["CheckBox1"] = true;
                     p.Voci["LB_Mat_Cls"] = {"C25/30"};
                     for (const char* l : {"CheckListBox1", "CheckListBox2", "CheckListBox3", "CheckListBox4",
                                           "CheckListBox11", "CheckListBox12", "CheckListBox13"}) {
                         auto s = p.SpunteDi(l);
                         s[0] = true;
                         p.SpunteVoci[l] = s;
                     }
                     for (const char* b : {"CheckBox8", "CheckBox11", "CheckBox16", "CheckBox21", "CheckBox24",
                                           "CheckBox44", "CheckBox46", "CheckBox42"})
                         p.Spunte[b] = true;
                 }, {{19, 6}, {20, 6}, {18, 8}, {33, 6}, {34, 6}, {32, 8}, {36, 6}, {37, 6}, {35, 8}, {30, 0}, {31, 0}, {29, 4}}});
    c.push_back({"muratura: taglio spuntato, armata vuota", [](TPannelliOvrum& p, TOvrum&, TStatoAlbero&) {
                     p.Spunte["CheckBox13"] = true;
                     p.Voci["LB_Mat_Mur"] = {"Muratura 1"};
                     auto s = p.SpunteDi("CheckListBox9");
                     s[2] = true;
                     p.SpunteVoci["CheckListBox9"] = s;
                 }, {{26, 6}, {25, 8}, {28, 0}, {27, 4}}});
    c.push_back({"tre tamponamenti descritti, verifica spuntata", [](TPannelliOvrum& p, TOvrum&, TStatoAlbero&) {
                     p.Spunte["CheckBox6"] = true;
                     p.Indici["SpinEdit5"] = 3;
                     Riempi(p, {"RichEdit23", "RichEdit33", "RichEdit35"});
                 }, {{39, 6}}});
    c.push_back({"quattro tamponamenti, il quarto senza descrizione", [](TPannelliOvrum& p, TOvrum&, TStatoAlbero&) {
                     p.Spunte["CheckBox6"] = true;
                     p.Indici["SpinEdit5"] = 4;
                     Riempi(p, {"RichEdit23", "RichEdit33", "RichEdit35"});
                 }, {{39, 0}}});
    c.push_back({"geotecnica stampata senza elementi", [](TPannelliOvrum& p, TOvrum&, TStatoAlbero&) {
                     p.Spunte["CheckBox61"] = true;
                 }, {{38, 0}}});
    c.push_back({"geotecnica non stampata", [](TPannelliOvrum&, TOvrum&, TStatoAlbero&) {}, {{38, 6}}});
    c.push_back({"livelli: il secondo di tre senza testo né immagine", [](TPannelliOvrum& p, TOvrum&, TStatoAlbero&) {
                     p.Testi["Edit24"] = p.Testi["Edit25"] = p.Testi["Edit26"] = "10";
                     p.Indici["SpinEdit1"] = 3;
                     p.Voci["TabControl1"] = {"L1", "L2", "L3"};
                     p.Indici["TabControl1"] = 2;
                     p.Righe["RichEdit2"] = {"terzo"};
                     p.ImmLivelli[1] = "liv1.bmp";
                 }, {{5, 0}, {4, 4}}});
    c.push_back({"livelli tutti con immagine o testo", [](TPannelliOvrum& p, TOvrum&, TStatoAlbero&) {
                     p.Testi["Edit24"] = p.Testi["Edit25"] = p.Testi["Edit26"] = "10";
                     p.Indici["SpinEdit1"] = 3;
                     p.Voci["TabControl1"] = {"L1", "L2", "L3"};
                     p.Indici["TabControl1"] = 2;
                     p.Righe["RichEdit2"] = {"terzo"};
                     p.ImmLivelli[1] = "liv1.bmp";
                     p.ImmLivelli[2] = "liv2.bmp";
                 }, {{5, 6}}});
    c.push_back({"azioni senza pagina sismica vista", [](TPannelliOvrum& p, TOvrum&, TStatoAlbero&) {
                     Riempi(p, {"RichEdit25", "RichEdit26", "RichEdit27"});
                 }, {{16, 0}}});
    c.push_back({"sito completo", [](TPannelliOvrum& p, TOvrum&, TStatoAlbero&) {
                     for (const char* n : {"Edit3", "Edit7", "Edit8", "Edit9"}) p.Testi[n] = "x";
                     p.Voci["ComboBox10"] = {"Roma"};
                     p.Indici["ComboBox10"] = 0;
                     p.Indici["ComboBox8"] = 0;
                     p.Testi["EditEx7"] = "12.5";
                     p.Testi["EditEx71"] = "41.9";
                 }, {{2, 6}}});
    c.push_back({"codici di calcolo compilati, salvati e riletti", [](TPannelliOvrum& p, TOvrum& r, TStatoAlbero&) {
                     TPannelliOvrum q = PannelliIniziali();
                     for (const char* n : {"Edit32", "Edit33", "Edit34", "Edit35"}) q.Testi[n] = "x";
                     Riempi(q, {"RichEdit21"});
                     EditToVar(q, r);
                     VarToEdit(r, TEditoriRelazione{}, p);
                 }, {{43, 6}}});
    c.push_back({"codici di calcolo senza indirizzo", [](TPannelliOvrum& p, TOvrum&, TStatoAlbero&) {
                     for (const char* n : {"Edit32", "Edit33", "Edit34"}) p.Testi[n] = "x";
                     Riempi(p, {"RichEdit21"});
                 }, {{43, 0}}});
    c.push_back({"visita di Vita nominale", [](TPannelliOvrum&, TOvrum&, TStatoAlbero& a) { a.selezionato = 14; },
                 {{14, 6}, {15, 0}}});
    return c;
}

} // namespace

TEST(IconeCapitoli, TabellaStatiImmagini)
{
    for (const auto& c : CasiIcone()) {
        TPannelliOvrum p = PannelliIniziali();
        auto r = std::make_unique<TOvrum>();
        TStatoAlbero a = AlberoIniziale();
        c.stato(p, *r, a);
        bool flagSLD = true;
        IconaPannelloCompilato(p, *r, a, false, flagSLD);
        for (const auto& [nodo, img] : c.attese) EXPECT_EQ(a.immagini[static_cast<std::size_t>(nodo)], img) << c.nome << ", nodo " << nodo;
    }
}

TEST(IconeCapitoli, VisitaRestaEAzioniDopoLaPaginaSismica)
{
    TPannelliOvrum p = PannelliIniziali();
    auto r = std::make_unique<TOvrum>();
    TStatoAlbero a = AlberoIniziale();
    bool sld = false;
    a.selezionato = 14;
    IconaPannelloCompilato(p, *r, a, false, sld);
    a.selezionato = 0;
    IconaPannelloCompilato(p, *r, a, false, sld);
    EXPECT_EQ(a.immagini[14], 6);
    Riempi(p, {"RichEdit25", "RichEdit26", "RichEdit27"});
    IconaPannelloCompilato(p, *r, a, true, sld);
    EXPECT_EQ(a.immagini[16], 6);
    // The hints of the limit-state panels follow the material lists.
    EXPECT_TRUE(p.Visibili["StaticText32"]);
    p.Voci["LB_Mat_Cls"] = {"C25/30"};
    IconaPannelloCompilato(p, *r, a, true, sld);
    EXPECT_FALSE(p.Visibili["StaticText32"]);
    EXPECT_TRUE(p.Visibili["StaticText34"]);
}

// ---------------------------------------------------------------------------
// Placement, slide, menu, tree.

TEST(NavigazioneCapitoli, ScorrimentoFinisceAlPostoDelPannello)
{
    struct TCaso {
        int dpi, passi, arrivo, attesa;
    };
    for (const TCaso c : {TCaso{96, 11, 322, -338}, TCaso{120, 14, 378, -462}}) {
        auto d = DisposizioneIniziale(c.dpi);
        DisponiPannelli(d, true, c.dpi);
        SelezionaCapitolo(d, 0, true);
        int passi = 0;
        while (PassoScorrimento(d)) ++passi;
        EXPECT_EQ(passi, c.passi) << c.dpi;
        EXPECT_EQ(d.pos["Pan_Oggetto"].left, c.arrivo);
        // The next chapter comes in and the shown one goes back to wait.
        SelezionaCapitolo(d, 2, true);
        EXPECT_EQ(d.PanCorr, "Pan_Oggetto");
        passi = 0;
        while (PassoScorrimento(d)) ++passi;
        EXPECT_EQ(passi, c.passi);
        EXPECT_EQ(d.pos["Pan_Loc"].left, c.arrivo);
        EXPECT_EQ(d.pos["Pan_Oggetto"].left, c.attesa);
        // "Livelli" after "Descrizione geometrica": the same panel, nothing moves.
        SelezionaCapitolo(d, 4, true);
        while (PassoScorrimento(d)) {}
        SelezionaCapitolo(d, 5, true);
        EXPECT_FALSE(PassoScorrimento(d));
        EXPECT_EQ(d.pos["Pan_DescrGeomLiv"].left, c.arrivo);
    }
    // At 110 dots per inch the panels are only shown.
    auto d = DisposizioneIniziale(96);
    d.pos["Pan_Conf"].left = 17;
    DisponiPannelli(d, true, 110);
    EXPECT_EQ(d.pos["Pan_Conf"].left, 17);
    EXPECT_TRUE(d.pos["Pan_Conf"].visibile);
}

TEST(NavigazioneCapitoli, CommutazioneEComandi)
{
    auto d = DisposizioneIniziale(96);
    d.PanID = "Pan_Sogg";
    DisponiPannelli(d, false, 96);
    for (const auto& [nome, q] : d.pos) {
        EXPECT_EQ(q.left, 322) << nome;
        EXPECT_EQ(q.visibile, nome == "Pan_Sogg") << nome;
    }
    SelezionaCapitolo(d, 8, false);
    EXPECT_TRUE(d.pos["Pan_Conf"].visibile);
    EXPECT_FALSE(d.pos["Pan_Sogg"].visibile);
    // The chapter already shown leaves the timer off; a group entry keeps the panel.
    auto s = DisposizioneIniziale(96);
    DisponiPannelli(s, true, 96);
    SelezionaCapitolo(s, 0, true);
    while (PassoScorrimento(s)) {}
    ComandoCapitolo(s, "Pan_Oggetto");
    EXPECT_FALSE(s.timer);
    ComandoCapitolo(s, "");
    EXPECT_EQ(s.PanID, "Pan_Oggetto");
    EXPECT_FALSE(s.timer);
    ComandoCapitolo(s, "Pan_Vita");
    EXPECT_TRUE(s.timer);
}

TEST(NavigazioneCapitoli, MenuContestiEAlbero)
{
    const auto& v = VociMenuCapitoli();
    auto figli = [&](int n) { return std::count_if(v.begin() + 1, v.end(), [n](const auto& x) { return x.padre == n; }); };
    EXPECT_EQ(figli(0), 23);
    EXPECT_EQ(figli(18), 10);
    for (int n : {22, 24, 26, 28}) EXPECT_EQ(figli(n), 1) << n;
    for (int n : {19, 30, 33, 36}) EXPECT_EQ(figli(n), 2) << n;
    // Help contexts: the parties' third page gives 5; the geotechnical node keeps the previous.
    EXPECT_EQ(ContestoAiuto(1, 2, 0), 5);
    EXPECT_EQ(ContestoAiuto(38, 0, 17), 17);
    EXPECT_EQ(ContestoAiuto(16, 4, 0), 27);
    EXPECT_EQ(ContestoAiuto(45, 0, 0), 1006);
    // Expanding the limit states while "Elementi in c.a." is open selects node 19.
    TStatoAlbero a = AlberoIniziale();
    EXPECT_EQ(a.immagini[17], 4);
    EXPECT_EQ(a.immagini[19], 2);
    EXPECT_EQ(a.immagini[38], 0);
    a.espanso[17] = a.espanso[18] = true;
    EXPECT_EQ(AlberoEspanso(a), 19);
    EXPECT_EQ(a.immagini[17], 5);
    EXPECT_EQ(a.immagini[18], 5);
    a.espanso[18] = false;
    AlberoChiuso(a);
    EXPECT_EQ(a.immagini[18], 4);
}

TEST(PannelliRelazione, LimitiDiEsercizioIniziali)
{
    // The serviceability limits of a new report, as the norm defaults give them.
    const TPannelliOvrum p = PannelliIniziali();
    const std::vector<std::pair<const char*, const char*>> attesi{
        {"EditEx4", "0.6"}, {"EditEx5", "0.8"}, {"EditEx6", "0.01"}, {"EditEx11", "0.01"}, {"EditEx12", "0.4"},
        {"EditEx13", "0.45"}, {"EditEx14", "0.8"}, {"EditEx15", "0.01"}, {"EditEx16", "0.3"}, {"EditEx8", "0.6"},
        {"EditEx17", "0.8"}, {"EditEx21", "0.45"}, {"EditEx22", "0.8"}, {"EditEx24", "0.2"}, {"EditEx30", "0.4"},
        {"EditEx34", "0.3"}};
    for (const auto& [n, v] : attesi) EXPECT_EQ(p.Testo(n), v) << n;
}

// The serviceability limits the engineer reads or types beside the checks
// go into the record, through the data file and back into a new window's
// edits: a decimal comma is read, a text that is no figure (or a negative
// one) keeps no limit and reopens empty. Hand figures in
// riferimenti/limiti_esercizio_file.py.
TEST(PannelliRelazione, LimitiDiEsercizioSalvatiERiaperti)
{
    using namespace report;
    const struct {
        const char* edit;
        const char* digitato;
        TFamigliaRiepilogo f;
        int comb;
        float TOvrum::TLimitiSLE::*campo;
        float atteso;
        const char* riaperto;
    } casi[] = {
        {"EditEx4", "0.55", FR_TraveCA, 0, &TOvrum::TLimitiSLE::fck, 0.55f, "0.55"},
        {"EditEx5", "0,75", FR_TraveCA, 0, &TOvrum::TLimitiSLE::fyk, 0.75f, "0.75"},
        {"EditEx6", "0.004", FR_TraveCA, 0, &TOvrum::TLimitiSLE::freccia, 0.004f, "0.004"},
        {"EditEx15", "0.002", FR_TraveCA, 2, &TOvrum::TLimitiSLE::freccia, 0.002f, "0.002"},
        {"EditEx16", "0.2", FR_TraveCA, 2, &TOvrum::TLimitiSLE::fessura, 0.2f, "0.2"},
        {"EditEx12", "abc", FR_TraveCA, 1, &TOvrum::TLimitiSLE::fessura, 0.0f, ""},
        {"EditEx21", "0.4", FR_PilastroCA, 2, &TOvrum::TLimitiSLE::fck, 0.4f, "0.4"},
        {"EditEx24", "-0.2", FR_Platea, 0, &TOvrum::TLimitiSLE::fessura, 0.0f, ""},
        {"EditEx34", "0.25", FR_Platea, 2, &TOvrum::TLimitiSLE::fessura, 0.25f, "0.25"},
        {"EditEx60", "0.3", FR_PlintiD, 1, &TOvrum::TLimitiSLE::fessura, 0.3f, "0.3"},
        {"EditEx57", "0.78", FR_Pali, 2, &TOvrum::TLimitiSLE::fyk, 0.78f, "0.78"},
    };
    TPannelliOvrum p = PannelliIniziali();
    for (const auto& c : casi) p.Testi[c.edit] = c.digitato;
    auto r = std::make_unique<TOvrum>();
    InizializzaRelazione(*r, vantor::TNormativa::DM2018, nullptr);
    EditToVar(p, *r);
    for (const auto& c : casi)
        EXPECT_FLOAT_EQ(r->LimitiSLE[c.f][static_cast<std::size_t>(c.comb)].*c.campo, c.atteso) << c.edit;
    cartella_prova::TCartellaProva d;
    const std::filesystem::path f = d / "Archivio.rgc";
    TEditoriRelazione ed;
    SalvaFileRelazione(f, *r, ed);
    auto letto = std::make_unique<TOvrum>();
    TEditoriRelazione edLetti;
    LeggiFileRelazione(f, *letto, edLetti);
    EXPECT_EQ(letto->LimitiSLE, r->LimitiSLE);
    TPannelliOvrum q = PannelliIniziali();
    VarToEdit(*letto, edLetti, q);
    for (const auto& c : casi) EXPECT_EQ(q.Testo(c.edit), c.riaperto) << c.edit;
    // A figure not typed is the window's own, kept as well; the record
    // copied again is the same.
    EXPECT_EQ(q.Testo("EditEx13"), "0.45");
    auto r2 = std::make_unique<TOvrum>(*letto);
    EditToVar(q, *r2);
    EXPECT_EQ(r2->LimitiSLE, letto->LimitiSLE);
}

// The kinds of material: each check box enables its list, concrete its mix
// page, structural steel the bearing plates' mortar, timber its factors
// only with materials listed.
TEST(PannelliMateriali, SpunteDeiTipiDiMateriale)
{
    const struct {
        const char* spunta;
        bool on;
        bool legnoElencato;
        std::vector<std::pair<const char*, bool>> abilitati;
    } casi[] = {
        {"CheckBox1", false, false, {{"LB_Mat_Cls", false}, {"ComboBox4", false}, {"Edit38", false}, {"SpinEdit7", false}}},
        {"CheckBox1", true, false, {{"LB_Mat_Cls", true}, {"ComboBox13", true}, {"Edit44", true}}},
        {"CheckBox2", false, false, {{"LB_Mat_AccArm", false}, {"ComboBox4", true}}},
        {"CheckBox3", false, false, {{"LB_Mat_AccCar", false}, {"CheckBox49", false}, {"Edit15", false}, {"Edit41", false}}},
        {"CheckBox3", true, false, {{"LB_Mat_AccCar", true}, {"CheckBox49", true}, {"Edit15", true}}},
        {"CheckBox4", true, false, {{"LB_Mat_Leg", true}, {"Edit27", false}, {"ComboBox1", false}}},
        {"CheckBox4", true, true, {{"Edit27", true}, {"ComboBox1", true}}},
        {"CheckBox4", false, true, {{"LB_Mat_Leg", false}, {"Edit27", false}}},
        {"CheckBox13", false, false, {{"LB_Mat_Mur", false}, {"LB_Mat_Leg", true}}},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(std::string(k.spunta) + (k.on ? " on" : " off") + (k.legnoElencato ? " legno" : ""));
        auto p = PannelliIniziali();
        p.Spunte[k.spunta] = k.on;
        p.Spunte["CheckBox49"] = true;
        if (k.legnoElencato)
            p.Voci["LB_Mat_Leg"] = {"GL24h"};
        SpuntaTipoMateriale(p, k.spunta);
        for (const auto& [n, atteso] : k.abilitati) EXPECT_EQ(p.Abilitato(n), atteso) << n;
    }
    // The mortar pages follow their own "Presente".
    auto p = PannelliIniziali();
    p.Spunte["CheckBox48"] = false;
    SpuntaMalta(p, "CheckBox48");
    for (const char* n : {"Edit2", "Edit39", "Edit12"}) EXPECT_FALSE(p.Abilitato(n)) << n;
    p.Spunte["CheckBox48"] = true;
    SpuntaMalta(p, "CheckBox48");
    for (const char* n : {"Edit2", "Edit39", "Edit12"}) EXPECT_TRUE(p.Abilitato(n)) << n;
    p.Spunte["CheckBox49"] = false;
    SpuntaMalta(p, "CheckBox49");
    EXPECT_FALSE(p.Abilitato("Edit40"));
}

// Two concretes and two timbers, each described on its own tab: leaving a
// tab keeps what was typed, showing it again brings it back, and the record
// holds each material's own mix and kmod.
TEST(PannelliMateriali, OgniMaterialeLaSuaScheda)
{
    auto p = PannelliIniziali();
    p.Spunte["CheckBox1"] = p.Spunte["CheckBox4"] = true;
    p.Voci["LB_Mat_Cls"] = p.Voci["TabControl7"] = {"C25/30", "C30/37"};
    p.Voci["LB_Mat_Leg"] = p.Voci["TabControl6"] = {"GL24h", "C24"};
    p.Indici["TabControl7"] = p.Indici["TabControl6"] = 0;
    auto miscela = [&](int cem, int cons, const char* c, const char* s, const char* g, const char* a, int esp, int agg) {
        p.Indici["ComboBox4"] = cem;
        p.Indici["ComboBox11"] = cons;
        p.Testi["Edit38"] = c;
        p.Testi["Edit42"] = s;
        p.Testi["Edit43"] = g;
        p.Testi["Edit44"] = a;
        p.Indici["ComboBox13"] = esp;
        p.Indici["SpinEdit7"] = agg;
    };
    auto cambia = [&](const char* schede, int da, int a) {
        LasciaSchedaMateriale(p, schede, da);
        MostraSchedaMateriale(p, schede, a);
    };
    miscela(0, 1, "3.0", "0.4", "0.8", "150", 2, 25);
    p.Testi["Edit27"] = "0.60";
    cambia("TabControl7", 0, 1);
    cambia("TabControl6", 0, 1);
    // A tab never described shows empty controls, the least aggregate size.
    EXPECT_EQ(p.Indice("ComboBox4"), -1);
    EXPECT_EQ(p.Testo("Edit38"), "");
    EXPECT_EQ(p.Indice("SpinEdit7"), 1);
    EXPECT_EQ(p.Testo("Edit27"), "");
    miscela(2, 3, "3.5", "0.45", "0.85", "160", 5, 16);
    p.Testi["Edit27"] = "0.80";
    cambia("TabControl7", 1, 0);
    cambia("TabControl6", 1, 0);
    EXPECT_EQ(p.Indice("ComboBox4"), 0);
    EXPECT_EQ(p.Indice("ComboBox11"), 1);
    EXPECT_EQ(p.Testo("Edit38"), "3.0");
    EXPECT_EQ(p.Indice("ComboBox13"), 2);
    EXPECT_EQ(p.Indice("SpinEdit7"), 25);
    EXPECT_EQ(p.Testo("Edit27"), "0.60");
    EXPECT_EQ(p.Indice("TabControl7"), 0);

    auto r = std::make_unique<TOvrum>();
    EditToVar(p, *r);
    const auto& cm = r->CarMat;
    EXPECT_EQ(cm.TipoCemento[0], "32.5");
    EXPECT_EQ(cm.TipoCemento[1], "52.5");
    EXPECT_EQ(r->Consistenza[0], "S2");
    EXPECT_EQ(r->Consistenza[1], "S4");
    EXPECT_EQ(cm.Cemento[0], "3.0");
    EXPECT_EQ(cm.Cemento[1], "3.5");
    EXPECT_EQ(cm.AcquaCongl[1], "160");
    EXPECT_EQ(cm.classeEspo[0], p.VociDi("ComboBox13")[2]);
    EXPECT_EQ(cm.classeEspo[1], p.VociDi("ComboBox13")[5]);
    EXPECT_EQ(cm.dimMaxAgg[0], "25");
    EXPECT_EQ(cm.dimMaxAgg[1], "16");
    EXPECT_EQ(cm.KMod[0], "0.60");
    EXPECT_EQ(cm.KMod[1], "0.80");

    // An eleventh concrete has no entry: its tab stores nothing.
    p.Voci["TabControl7"] = std::vector<std::string>(11, "C20/25");
    miscela(1, 0, "9.9", "9.9", "9.9", "999", 0, 30);
    LasciaSchedaMateriale(p, "TabControl7", 10);
    EXPECT_EQ(p.Cemento[0], "3.0");
    EXPECT_EQ(p.Cemento[1], "3.5");
    MostraSchedaMateriale(p, "TabControl7", 10);
    EXPECT_EQ(p.Testo("Edit38"), "");
}

namespace ovrum {
void PrintTo(const TTestoTroppoLungo& t, std::ostream* o)
{
    *o << t.campo << " " << t.caratteri << "/" << t.capacita << " [" << t.nonConservati << "]";
}
} // namespace ovrum

// The texts a save would not keep: each told with its label, page and
// panel, its length and its field's capacity, or the characters the code
// page has no place for (Greek letters, "≤"; "€" and "²" it has); at the
// capacity (accented letters one character each) nothing is told, nor for
// a long line of a text box, which goes on over more lines.
TEST(PannelliRelazione, TestiTroppoLunghiPerIlSalvataggio)
{
    struct {
        const char* caso;
        std::function<void(TPannelliOvrum&)> imposta;
        std::vector<TTestoTroppoLungo> attesi;
    } casi[] = {
        {"indirizzo di 201", [](TPannelliOvrum& p) { p.Testi["Edit3"] = std::string(201, 'a'); },
         {{"\"Indirizzo\" (Localizzazione)", 201, 200}}},
        {"indirizzo di 200 lettere accentate", [](TPannelliOvrum& p) {
             std::string t;
             for (int i = 0; i < 200; ++i) t += "à";
             p.Testi["Edit3"] = t;
         }, {}},
        {"telefono del progettista di 21", [](TPannelliOvrum& p) { p.Testi["Edit16"] = std::string(21, '1'); },
         {{"\"Telefono\" (Progettista, Soggetti interessati)", 21, 20}}},
        {"riga dell'oggetto di 500", [](TPannelliOvrum& p) { p.Righe["RichEdit1"] = {std::string(500, 'o')}; }, {}},
        {"simboli fuori dalla pagina di codice", [](TPannelliOvrum& p) {
             p.Righe["RichEdit1"] = {"σ ≤ 0.85 fcd", "€ 100, 25 m², σ"};
             p.Testi["Edit3"] = "Via Roma ≥ 1";
         }, {{"\"Oggetto\" (Oggetto)", 0, 73, "σ ≤"}, {"\"Indirizzo\" (Localizzazione)", 12, 200, "≥"}}},
        {"cemento del calcestruzzo non mostrato", [](TPannelliOvrum& p) {
             p.Voci["TabControl7"] = {"C20/25", "C25/30"};
             p.Indici["TabControl7"] = 0;
             p.Cemento[1] = std::string(101, '3');
             p.Cemento[0] = std::string(101, '3');  // the tab shown is read from its control
         }, {{"\"Cemento (q.li)\" (Conglomerato cementizio, Caratteristiche dei materiali) di C25/30", 101, 100}}},
    };
    for (const auto& c : casi) {
        TPannelliOvrum p = PannelliIniziali();
        c.imposta(p);
        auto r = std::make_unique<TOvrum>();
        EXPECT_EQ(TestiTroppoLunghi(p, *r), c.attesi) << c.caso;
    }
    EXPECT_EQ(MessaggioTestiTroppoLunghi({{"\"Indirizzo\" (Localizzazione)", 201, 200, ""}}),
              "La relazione non è stata salvata: un testo non si può conservare com'è nell'archivio. Correggerli e "
              "salvare di nuovo:\n- \"Indirizzo\" (Localizzazione): 201 caratteri, al più 200");
    EXPECT_EQ(MessaggioTestiTroppoLunghi({{"\"Oggetto\" (Oggetto)", 0, 73, "σ ≤"},
                                          {"\"Indirizzo\" (Localizzazione)", 201, 200, "≥"}}),
              "La relazione non è stata salvata: 2 testi non si possono conservare come sono nell'archivio. "
              "Correggerli e salvare di nuovo:\n- \"Oggetto\" (Oggetto): caratteri che l'archivio non conserva σ ≤"
              "\n- \"Indirizzo\" (Localizzazione): 201 caratteri, al più 200; caratteri che l'archivio non "
              "conserva ≥");
}

// Each concrete and timber of a report keeps its mix and kmod when the
// project's table moves it: the saved table C20/25, C25/30, C28/35 with
// their mixes; the project's now C25/30, C30/37 (new), C20/25, all in use.
// C25/30 and C20/25 keep theirs at their new places, C30/37 gets the
// default mix of its strength (Rck 370: cement 4.5 q, water 225 l), the
// place left empty nothing. The same for timber GL24h, GL28h -> GL28h.
TEST(PannelliRelazione, MisceleSeguonoIlCalcestruzzo)
{
    using TM = vantor2::TTipoMateriale;
    vantor2::TEditorMaterialiDialog prima, dopo;
    auto nomi = [](vantor2::TEditorMaterialiDialog& m, TM t, std::vector<std::string> n) {
        for (std::size_t i = 0; i < n.size(); ++i) {
            const int k = static_cast<int>(i) + 1;
            (t == TM::Cls ? m.Cls(k).Nome : m.Generico(t, k).Nome) = n[i];
        }
    };
    nomi(prima, TM::Cls, {"C20/25", "C25/30", "C28/35"});
    nomi(dopo, TM::Cls, {"C25/30", "C30/37", "C20/25"});
    nomi(prima, TM::Legno, {"GL24h", "GL28h"});
    nomi(dopo, TM::Legno, {"GL28h"});
    dopo.Cls(2).Rck = 370;
    ASSERT_EQ(dopo.getNomeMateriale(TM::Cls, 2), "C30/37");
    auto r = std::make_unique<TOvrum>();
    auto& cm = r->CarMat;
    cm.Cemento = {"3", "3.5", "4"};
    r->Consistenza = {"S3", "S4", "S5"};
    cm.classeEspo = {"XC1", "XC2", "XC3"};
    cm.KMod = {"0.60", "0.80"};
    r->UsatoCls = {true, true, true};
    ImpastiPerMateriale(*r, prima, dopo);
    EXPECT_EQ(cm.Cemento[0], "3.5");
    EXPECT_EQ(r->Consistenza[0], "S4");
    EXPECT_EQ(cm.classeEspo[0], "XC2");
    EXPECT_EQ(cm.Cemento[1], "4.5");
    EXPECT_EQ(cm.AcquaCongl[1], "225");
    EXPECT_EQ(r->Consistenza[1], "S4");
    EXPECT_EQ(cm.Cemento[2], "3");
    EXPECT_EQ(r->Consistenza[2], "S3");
    EXPECT_EQ(cm.classeEspo[2], "XC1");
    EXPECT_EQ(cm.Cemento[3], "");
    EXPECT_EQ(cm.KMod[0], "0.80");
    EXPECT_EQ(cm.KMod[1], "");
}

// A text file into a text box: its lines whatever the code page and the
// line ends (an empty line inside kept, the break after the last line no
// line); a missing file or one over 1 MB is refused with the reason and
// the box keeps its lines.
TEST(PannelliRelazione, FileDiTestoNellaCasella)
{
    cartella_prova::TCartellaProva d;
    struct {
        const char* caso;
        std::string contenuto;
        VS attese;
    } casi[] = {
        {"UTF-8 con marca e CR LF", "\xEF\xBB\xBF" "Argille\r\nLimi \xC3\xA8 sabbie\r\n", {"Argille", "Limi è sabbie"}},
        {"Windows-1252", "Limi \xE8" " sabbie\nGhiaie", {"Limi è sabbie", "Ghiaie"}},
        {"riga vuota dentro", "a\n\nb\n", {"a", "", "b"}},
        {"senza a capo finale", "solo", {"solo"}},
    };
    for (const auto& c : casi) {
        const auto f = d / "geologia.txt";
        { std::ofstream(f, std::ios::binary) << c.contenuto; }
        TPannelliOvrum p = PannelliIniziali();
        p.Righe["RichEdit20"] = {"vecchio"};
        EXPECT_EQ(CaricaFileTesto(p, "RichEdit20", f), "") << c.caso;
        EXPECT_EQ(p.Linee("RichEdit20"), c.attese) << c.caso;
    }
    TPannelliOvrum p = PannelliIniziali();
    p.Righe["RichEdit22"] = {"vecchio"};
    EXPECT_EQ(CaricaFileTesto(p, "RichEdit22", d / "manca.txt"), "Il file di testo manca.txt non si può leggere.");
    const auto grande = d / "grande.txt";
    { std::ofstream(grande, std::ios::binary) << std::string(MassimoFileTesto + 1, 'x'); }
    EXPECT_EQ(CaricaFileTesto(p, "RichEdit22", grande),
              "Il file di testo grande.txt è troppo grande (1024 kB): se ne possono allegare al più 1024 kB.");
    EXPECT_EQ(p.Linee("RichEdit22"), VS{"vecchio"});
}

// The strata pictures' pages: each keeps its column and its picture (one
// attached by hand on the page shown reaches the record, which it did not),
// a page count changed keeps them.
TEST(PannelliRelazione, PagineDelleStratigrafie)
{
    auto r = std::make_unique<TOvrum>();
    r->Stratig.NColonne = 2;
    r->Stratig.IndiceCol[0] = 0;
    r->Stratig.IndiceCol[1] = 1;
    r->Stratig.Immagine[0] = "Stratigrafia 1.bmp";
    r->Stratig.Immagine[1] = "Stratigrafia 2.bmp";
    TEditoriRelazione ed;
    for (const char* n : {"S1", "S2"}) {
        vantor2::TColStrato c;
        c.Nome = n;
        c.NumStrati = 1;
        c.Strati[1].Val[vantor2::TStrato::Spessore] = 300;
        ed.Strati.aggiungiColonna(c);
    }
    TPannelliOvrum p = PannelliIniziali();
    VarToEdit(*r, ed, p);
    ASSERT_EQ(p.VociDi("TabControl8"), (VS{"Stratigrafia 1", "Stratigrafia 2"}));
    ASSERT_EQ(p.Indice("TabControl8"), 0);
    // A picture attached by hand on the page shown.
    p.Testi["StaticText68"] = "scavo.bmp";
    auto dopo = std::make_unique<TOvrum>(*r);
    EditToVar(p, *dopo);
    EXPECT_EQ(dopo->Stratig.Immagine[0], "scavo.bmp");
    EXPECT_EQ(dopo->Stratig.Immagine[1], "Stratigrafia 2.bmp");
    // Page 2 shown, its column changed; back to page 1.
    LasciaScheda(p, *dopo, "TabControl8", 0);
    MostraScheda(p, *dopo, "TabControl8", 1);
    EXPECT_EQ(p.Testo("StaticText68"), "Stratigrafia 2.bmp");
    EXPECT_EQ(p.Indice("ComboBox9"), 1);
    p.Indici["ComboBox9"] = 0;
    LasciaScheda(p, *dopo, "TabControl8", 1);
    MostraScheda(p, *dopo, "TabControl8", 0);
    EXPECT_EQ(p.Testo("StaticText68"), "scavo.bmp");
    EXPECT_EQ(p.Indice("ComboBox9"), 0);
    // Three pages, then one: the first two keep theirs, the third none.
    p.Indici["SpinEdit6"] = 3;
    CambiaNumeroPagine(p, *dopo, "SpinEdit6");
    EXPECT_EQ(p.VociDi("TabControl8").size(), 3u);
    EXPECT_EQ(p.Indice("TabControl8"), 0);
    MostraScheda(p, *dopo, "TabControl8", 2);
    EXPECT_EQ(p.Testo("StaticText68"), "...");
    p.Indici["SpinEdit6"] = 2;
    CambiaNumeroPagine(p, *dopo, "SpinEdit6");
    EXPECT_EQ(p.Indice("TabControl8"), 0);
    EXPECT_EQ(p.Testo("StaticText68"), "scavo.bmp");
    EditToVar(p, *dopo);
    EXPECT_EQ(dopo->Stratig.NColonne, 2);
    EXPECT_EQ(dopo->Stratig.IndiceCol[0], 0);
    EXPECT_EQ(dopo->Stratig.IndiceCol[1], 0);
    EXPECT_EQ(dopo->Stratig.Immagine[0], "scavo.bmp");
    EXPECT_EQ(dopo->Stratig.Immagine[1], "Stratigrafia 2.bmp");
}

// A strata column chosen: the geology text of that column (NSPT and the
// oedometric modulus at 0 print no line), at least one strata picture, the
// page's drawing named after the page; a picture attached by hand stays.
TEST(PannelliRelazione, ColonnaStratigraficaScelta)
{
    auto r = std::make_unique<TOvrum>();
    TEditoriRelazione ed;
    vantor2::TColStrato c;
    c.Nome = "S1";
    c.NumStrati = 1;
    auto& st = c.Strati[1];
    using S = vantor2::TStrato;
    st.Nome = "Argilla";
    st.Val[S::Spessore] = 300;
    st.Val[S::PesoVolume] = 1900;
    st.Val[S::PesoVolumeSommerso] = 900;
    st.Val[S::AngoloAttrito] = 28;
    st.Val[S::Coesione] = 0.1f;
    st.Val[S::CoesioneNonDrenata] = 0.5f;
    st.Val[S::ModuloElastico] = 80;
    st.Val[S::ModuloTaglio] = 30;
    st.Val[S::Poisson] = 0.3f;
    st.Val[S::OCR] = 1;
    st.Val[S::ResistenzaPunta] = 25;
    ed.Strati.aggiungiColonna(c);
    const VS atteso{"Dalla Relazione Geologica redatta dal Dott. Geo. .....................",
                    "si riporta il seguente andamento stratigrafico del terreno:",
                    "",
                    "",
                    "Caratteristiche della stratigrafia:",
                    "",
                    "Colonna: S1",
                    "\tStrato: Argilla",
                    "\t\tSpess.: 300.00 [cm]",
                    "\t\tPeso: 1900.00 [daN/m³]",
                    "\t\tPeso eff.: 900.00 [daN/m³]",
                    "\t\tQc: 25.00 [daN/cm²]",
                    "\t\tAng. Attr.: 28.00 [°]",
                    "\t\tCoes. dren.: 0.10 [daN/cm²]",
                    "\t\tCoes. non dren.: 0.50 [daN/cm²]",
                    "\t\tMod. elastico: 80.00 [daN/cm²]",
                    "\t\tMod. di taglio: 30.00 [daN/cm²]",
                    "\t\tCoeff. Poisson: 0.30 [°]",
                    "\t\tOCR: 1.00",
                    ""};
    EXPECT_EQ(TestoStratigrafia(c), atteso);
    TPannelliOvrum p = PannelliIniziali();
    VarToEdit(*r, ed, p);
    EXPECT_EQ(p.Indice("SpinEdit6"), 0);
    p.Righe["RichEdit20"] = {"testo dell'ingegnere"};
    p.Indici["ComboBox9"] = 0;
    EXPECT_EQ(ScegliColonnaStratigrafica(p, *r, ed, false), "Stratigrafia 1.bmp");
    EXPECT_EQ(p.Linee("RichEdit20"), VS{"testo dell'ingegnere"}) << "not asked to replace it";
    EXPECT_EQ(p.Indice("SpinEdit6"), 1);
    EXPECT_EQ(p.VociDi("TabControl8"), VS{"Stratigrafia 1"});
    EXPECT_EQ(p.Testo("StaticText68"), "Stratigrafia 1.bmp");
    EXPECT_EQ(p.Indice("ComboBox9"), 0);
    EXPECT_EQ(ScegliColonnaStratigrafica(p, *r, ed, true), "Stratigrafia 1.bmp");
    EXPECT_EQ(p.Linee("RichEdit20"), atteso);
    // A picture attached by hand on the page is kept.
    p.Testi["StaticText68"] = "scavo.bmp";
    EXPECT_EQ(ScegliColonnaStratigrafica(p, *r, ed, false), "");
    EXPECT_EQ(p.Testo("StaticText68"), "scavo.bmp");
    auto dopo = std::make_unique<TOvrum>(*r);
    EditToVar(p, *dopo);
    EXPECT_EQ(dopo->Stratig.NColonne, 1);
    EXPECT_EQ(dopo->Stratig.IndiceCol[0], 0);
    EXPECT_EQ(dopo->Stratig.Immagine[0], "scavo.bmp");
    p.Indici["ComboBox9"] = -1;
    EXPECT_EQ(ScegliColonnaStratigrafica(p, *r, ed, true), "");
}

// "Rinomina pagina": the page shown takes the name, which a change of the
// page count keeps and the record stores; an elevation page takes it as
// caption; a page of another kind, or none shown, is left alone.
TEST(PannelliRelazione, RinominaPagina)
{
    auto r = std::make_unique<TOvrum>();
    const struct {
        const char *schede, *contatore;
        std::array<std::string, TDescrGeom::MaxViste + 1> TPannelliOvrum::*nomi;
        std::function<std::string(const TOvrum&)> nelRecord;
    } casi[] = {
        {"TabControl1", "SpinEdit1", &TPannelliOvrum::NomiLivelli,
         [](const TOvrum& x) { return x.DescrGeom.Liv[1].NomeLiv; }},
        {"TabControl2", "SpinEdit2", &TPannelliOvrum::NomeSez,
         [](const TOvrum& x) { return x.DescrGeom.Sez[1].NomeSez; }},
        {"TabControl3", "SpinEdit3", &TPannelliOvrum::NomeAss,
         [](const TOvrum& x) { return x.DescrGeom.Ass[1].NomeAss; }},
        {"TabControl4", "SpinEdit4", &TPannelliOvrum::NomeAltro,
         [](const TOvrum& x) { return x.DescrGeom.Altro[1].NomeAltro; }},
    };
    for (const auto& k : casi) {
        TPannelliOvrum p = PannelliIniziali();
        p.Indici[k.contatore] = 2;
        CambiaNumeroPagine(p, *r, k.contatore);
        p.Indici[k.schede] = 1;
        ASSERT_TRUE(RinominaPagina(p, k.schede, "Sezione A-A")) << k.schede;
        EXPECT_EQ(p.VociDi(k.schede)[1], "Sezione A-A") << k.schede;
        p.Indici[k.contatore] = 3;
        CambiaNumeroPagine(p, *r, k.contatore);
        ASSERT_EQ(p.VociDi(k.schede).size(), 3u) << k.schede;
        EXPECT_EQ(p.VociDi(k.schede)[1], "Sezione A-A") << k.schede << ": kept by the page count";
        EXPECT_EQ((p.*k.nomi)[2], "Sezione A-A") << k.schede;
        auto rr = std::make_unique<TOvrum>();
        EditToVar(p, *rr);
        EXPECT_EQ(k.nelRecord(*rr), "Sezione A-A") << k.schede;
        p.Indici[k.schede] = -1;
        EXPECT_FALSE(RinominaPagina(p, k.schede, "x")) << k.schede << ": no page shown";
    }
    TPannelliOvrum p = PannelliIniziali();
    ASSERT_TRUE(RinominaPagina(p, "TabSheet3", "Prospetto Nord"));
    EXPECT_EQ(p.Testo("TabSheet3"), "Prospetto Nord");
    auto rr = std::make_unique<TOvrum>();
    EditToVar(p, *rr);
    EXPECT_EQ(rr->DescrGeom.Prosp[2].NomeProsp, "Prospetto Nord");
    const TPannelliOvrum prima = p;
    EXPECT_FALSE(RinominaPagina(p, "TabControl5", "x"));
    EXPECT_FALSE(RinominaPagina(p, "TabSheet9", "x"));
    EXPECT_TRUE(p == prima);
}

// The snow, wind and thermal data files of the actions' pages: each file's
// record reaches the page and, through the copy to the record, the report's
// action; the file is copied into the work folder under its own name. A
// file refused (missing, too short, no snow file) leaves the page and the
// folder as they were.
TEST(PannelliRelazione, FileDelleAzioniAllegati)
{
    cartella_prova::TCartellaProva d;
    const auto lavoro = d / "lavoro";
    std::filesystem::create_directories(lavoro);
    auto scrivi = [&](const std::string& nome, const std::vector<uint8_t>& b) {
        const auto f = d / nome;
        std::ofstream(f, std::ios::binary).write(reinterpret_cast<const char*>(b.data()),
                                                 static_cast<std::streamsize>(b.size()));
        return f;
    };
    nubrel::TNeve neve;
    neve::NuoviDatiNeve(neve);
    neve.Zona = 2;
    neve.Quota = 450;
    const auto fNeve = d / "tetto.nev";
    neve::SalvaFileNeve(fNeve, neve);
    nubrel::TVento vento;
    vento.Zona = 3;
    vento.Altitudine = 450;
    const auto imgVento = vantor2::ImmagineDi(vento);
    std::vector<uint8_t> bVento(imgVento.data(), imgVento.data() + nubrel::TVento::Dimensione);
    bVento.resize(bVento.size() + 20, 0xAB);  // a second record begun: only the first is read
    const auto fVento = scrivi("sito.ven", bVento);
    TTemperatura termica;
    termica.Stagione = 1;
    termica.TempMax = 35;
    termica.TempIni = 10;
    termica.TempInt = 25;
    termica.FattAssorb = 3;
    termica.Esposizione = 2;
    const auto bTermica = ScriviRecordTermico(termica);
    ASSERT_EQ(bTermica.size(), 31u);
    // The packed layout by hand: Stagione at byte 5, TempMax at 6, TempInt
    // at 14, FattAssorb at 27, Esposizione at 28.
    auto singola = [&](std::size_t o) {
        float v;
        std::memcpy(&v, bTermica.data() + o, 4);
        return v;
    };
    EXPECT_EQ(bTermica[5], 1);
    EXPECT_EQ(singola(1), 10.0f);
    EXPECT_EQ(singola(6), 35.0f);
    EXPECT_EQ(singola(14), 25.0f);
    EXPECT_EQ(bTermica[27], 3);
    EXPECT_EQ(bTermica[28], 2);
    const auto fTermica = scrivi("estate.trm", bTermica);

    TPannelliOvrum p = PannelliIniziali();
    EXPECT_EQ(AllegaFileAzione(p, TFileAzione::Neve, fNeve, lavoro), "");
    EXPECT_EQ(AllegaFileAzione(p, TFileAzione::Vento, fVento, lavoro), "");
    EXPECT_EQ(AllegaFileAzione(p, TFileAzione::Termica, fTermica, lavoro), "");
    EXPECT_EQ(p.Neve, neve);
    EXPECT_EQ(p.Vento, vento);
    EXPECT_EQ(p.DatiTermiciCorrenti, termica);
    EXPECT_EQ(p.Testo("StaticText5"), "tetto.nev");
    EXPECT_EQ(p.Testo("StaticText6"), "sito.ven");
    EXPECT_EQ(p.Testo("StaticText7"), "estate.trm");
    for (const auto& f : {fNeve, fVento, fTermica})
        EXPECT_EQ(vantor::CaricaFile(lavoro / f.filename()), vantor::CaricaFile(f)) << f;
    auto r = std::make_unique<TOvrum>();
    EditToVar(p, *r);
    const auto& az = r->Azioni;
    EXPECT_TRUE(az.CarNeve.Neve && az.AzVento.Vento && az.AzTerm.AzTerm);
    EXPECT_EQ(az.CarNeve.RNeve, neve);
    EXPECT_EQ(az.AzVento.RVento, vento);
    EXPECT_EQ(az.AzTerm.RAzTerm, termica);
    EXPECT_EQ(az.AzTerm.FileAzTerm, "estate.trm");

    const TPannelliOvrum prima = p;
    const struct {
        const char* caso;
        TFileAzione azione;
        std::filesystem::path file;
        std::string motivo;
    } rifiutati[] = {
        {"manca", TFileAzione::Vento, d / "manca.ven", "Il file dell'azione del vento manca.ven non si può leggere."},
        {"vento corto", TFileAzione::Vento, scrivi("corto.ven", std::vector<uint8_t>(100, 1)),
         "Il file dell'azione del vento corto.ven è troppo corto: 100 byte invece di almeno 1656."},
        {"termica corta", TFileAzione::Termica, scrivi("corto.trm", std::vector<uint8_t>(10, 1)),
         "Il file dell'azione termica corto.trm è troppo corto: 10 byte invece di almeno 31."},
        {"neve di 50 byte", TFileAzione::Neve, scrivi("corto.nev", std::vector<uint8_t>(50, 1)),
         "Il file del carico neve \"" + (d / "corto.nev").string() + "\" è danneggiato: 50 byte invece di 108."},
    };
    for (const auto& k : rifiutati) {
        EXPECT_EQ(AllegaFileAzione(p, k.azione, k.file, lavoro), k.motivo) << k.caso;
        EXPECT_TRUE(p == prima) << k.caso;
        EXPECT_FALSE(std::filesystem::exists(lavoro / k.file.filename())) << k.caso;
    }
}

// The materials' commands on the concrete list of a report not imported:
// C20/25 (Rck 250) and C25/30 (Rck 300) with the mixes 3.2 and 3.7 q.
// Deleting C20/25 empties its place, tab and mix, C25/30 keeping 3.7 at
// its own place and shown; the used flags follow the list. "Aggiungi"
// once C30/37 (Rck 370) is in the table lists the three again: C25/30
// keeps 3.7, C20/25 and C30/37 get the default cement of their strength
// (3 and 4.5 q). In a report imported from the project a concrete the
// model uses is not deleted. The delete button follows the selection and
// the kind's tick.
TEST(PannelliRelazione, AggiungiEdEliminaMateriali)
{
    vantor2::TEditorMaterialiDialog m;
    m.Cls(1).Nome = "C20/25";
    m.Cls(1).Rck = 250;
    m.Cls(2).Nome = "C25/30";
    m.Cls(2).Rck = 300;
    TPannelliOvrum p = PannelliIniziali();
    p.Spunte["CheckBox1"] = true;
    p.Voci["LB_Mat_Cls"] = p.Voci["TabControl7"] = m.caricaListaNomiMateriali(vantor2::TTipoMateriale::Cls);
    p.Indici["TabControl7"] = 0;
    p.Cemento[1] = "3.7";
    p.Testi["Edit38"] = "3.2";  // the shown tab's control
    p.Indici["LB_Mat_Cls"] = 0;
    SelezionaMateriale(p, "LB_Mat_Cls");
    EXPECT_TRUE(p.Abilitato("SpeedButton19"));

    auto r = std::make_unique<TOvrum>();
    EXPECT_EQ(EliminaMateriale(p, *r, "LB_Mat_Cls"), "");
    EXPECT_EQ(p.VociDi("LB_Mat_Cls")[0], "");
    EXPECT_EQ(p.VociDi("TabControl7")[0], "");
    EXPECT_EQ(p.VociDi("LB_Mat_Cls")[1], "C25/30");
    EXPECT_EQ(p.Cemento[0], "");
    EXPECT_EQ(p.Indice("TabControl7"), 1);
    EXPECT_EQ(p.Testo("Edit38"), "3.7");
    EXPECT_FALSE(p.Abilitato("SpeedButton19"));
    EditToVar(p, *r);
    EXPECT_FALSE(r->UsatoCls[0]);
    EXPECT_TRUE(r->UsatoCls[1]);
    EXPECT_EQ(r->CarMat.Cemento[1], "3.7");
    // The materials chapter as written: the concretes listed, no other.
    cartella_prova::TCartellaProva d;
    TEditoriRelazione ed;
    ed.Materiali = m;
    const TRespComp resp;
    auto capitolo = [&](const char* nome) {
        r->CarMat.UsatoCls = p.Spunta("CheckBox1");
        TContestoStampa c = ContestoStampaRelazione(*r, ed, resp, d.Percorso(), -1);
        const std::filesystem::path f = d / nome;
        EXPECT_TRUE(vantor::Rtf_OpenDoc(f.string(), "", "", 2, 2, 2.5f, 2, false, false, 0.0, 0.0, 0, 1,
                                        std::string(13, ' '), false, false));
        StampaCapMaterialiGenerale(c);
        vantor::Rtf_CloseDoc(false, false, nullptr, true);
        std::ifstream in(f, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    {
        const std::string t = capitolo("eliminato.rtf");
        EXPECT_NE(t.find("C25/30"), std::string::npos);
        EXPECT_EQ(t.find("C20/25"), std::string::npos);
    }
    // Nothing selected: nothing deleted.
    EXPECT_EQ(EliminaMateriale(p, *r, "LB_Mat_Cls"), "");
    EXPECT_EQ(p.VociDi("LB_Mat_Cls")[1], "C25/30");

    m.Cls(3).Nome = "C30/37";
    m.Cls(3).Rck = 370;
    AggiungiMateriali(p, m, "LB_Mat_Cls");
    EXPECT_EQ(p.VociDi("LB_Mat_Cls"), m.caricaListaNomiMateriali(vantor2::TTipoMateriale::Cls));
    EXPECT_EQ(p.VociDi("TabControl7"), p.VociDi("LB_Mat_Cls"));
    EXPECT_EQ(p.Cemento[0], "3");
    EXPECT_EQ(p.AcquaCongl[0], "150");
    EXPECT_EQ(p.Cemento[1], "3.7");
    EXPECT_EQ(p.Cemento[2], "4.5");
    EXPECT_EQ(p.Indice("TabControl7"), 0);
    EXPECT_EQ(p.Testo("Edit38"), "3");
    EditToVar(p, *r);
    ed.Materiali = m;
    {
        const std::string t = capitolo("aggiunti.rtf");
        for (const char* n : {"C20/25", "C25/30", "C30/37"}) EXPECT_NE(t.find(n), std::string::npos) << n;
    }

    // Imported: C25/30 is the model's.
    r->Importato = true;
    r->UsatoCls = {};
    r->UsatoCls[1] = true;
    p.Indici["LB_Mat_Cls"] = 1;
    EXPECT_EQ(EliminaMateriale(p, *r, "LB_Mat_Cls"),
              "Il materiale C25/30 è usato dal modello: la relazione deve descriverlo e non lo si può eliminare.");
    EXPECT_EQ(p.VociDi("LB_Mat_Cls")[1], "C25/30");
    EXPECT_EQ(p.Cemento[1], "3.7");

    // The kind unticked disables its commands and list.
    p.Indici["LB_Mat_Cls"] = 1;
    p.Spunte["CheckBox1"] = false;
    SpuntaTipoMateriale(p, "CheckBox1");
    EXPECT_FALSE(p.Abilitato("SpeedButton18"));
    EXPECT_FALSE(p.Abilitato("SpeedButton19"));
    EXPECT_FALSE(p.Abilitato("LB_Mat_Cls"));
    SelezionaMateriale(p, "LB_Mat_Cls");
    EXPECT_FALSE(p.Abilitato("SpeedButton19"));
}

// The slab types' checks by the summary's floor slot of each type's code:
// the slot's cell of a state ticks that state's checks, a slot without
// cells none; no type selected, no list.
TEST(PannelliSolai, VerificheDelTipoSelezionato)
{
    using namespace report;
    TStatiLimite sl;
    sl.Solai[9][SR_SLV].Assegna(1.4f);      // balcony
    sl.Solai[7][SR_SLV].Assegna(2.0f);      // double precast planks
    sl.Solai[7][SR_SLEFreq].Assegna(1.2f);
    sl.Solai[10][SR_SLEQuasiPerm].Assegna(3.0f); // timber joists and boards
    const std::vector<bool> V(1, true), F(1, false);
    auto ripeti = [](bool b, std::size_t n) { return std::vector<bool>(n, b); };
    auto unisci = [](std::initializer_list<std::vector<bool>> l) {
        std::vector<bool> v;
        for (const auto& x : l) v.insert(v.end(), x.begin(), x.end());
        return v;
    };
    const struct {
        int voce;
        std::size_t voci;
        std::vector<std::pair<std::size_t, const char*>> testi;
        std::vector<bool> spunte;
    } casi[] = {
        {0, 2, {{0, "Presso-Tenso-Flessione"}, {1, "Taglio"}}, {true, true}},
        {3, 2, {{0, "Flessione Composta"}, {1, "Taglio"}}, {false, false}},
        {7, 11,
         {{0, "Fase 1 - Resistenza"}, {1, "Fase 1 - Deformabilità"}, {4, "Fase 2 - Punzonamento"},
          {6, "Fase 2 - Fessurazione - SLE - Frequente"}, {8, "Fase 2 - Deformabilità - SLE - Caratteristica"},
          {10, "Fase 2 - Deformabilità - SLE - Quasi Permanente"}},
         unisci({ripeti(true, 5), F, V, F, F, V, F})},
        {2, 12,
         {{0, "Resistenza SLV"}, {3, "Resistenza SLE - Caratteristica"}, {5, "Deformabilità - Caratteristica"},
          {8, "Deformabilità SLE - Frequente"}, {11, "Deformabilità SLE - Quasi Permanente"}},
         ripeti(false, 12)},
        {10, 20,
         {{0, "Resistenza normale - SLV"}, {2, "Deformabilità - SLV"}, {9, "Svergolamento - Caratteristica"},
          {15, "Resistenza normale - Quasi Permanente"}},
         unisci({ripeti(false, 15), ripeti(true, 5)})},
        {-1, 0, {}, {}},
        {11, 0, {}, {}},
    };
    for (const auto& c : casi) {
        const auto v = VerificheTipoSolaio(sl, c.voce);
        ASSERT_EQ(v.voci.size(), c.voci) << c.voce;
        for (const auto& [i, t] : c.testi) EXPECT_EQ(v.voci[i], t) << c.voce << " " << i;
        EXPECT_EQ(v.spunte, c.spunte) << c.voce;
        TPannelliOvrum p = PannelliIniziali();
        MostraVerificheSolaio(p, sl, c.voce);
        EXPECT_EQ(p.VociDi("CheckListBox26"), v.voci);
        EXPECT_EQ(p.SpunteDi("CheckListBox26"), v.spunte);
        EXPECT_EQ(p.Indice("CheckListBox14"), c.voci ? c.voce : -1);
    }
}

// The record's limit-state panels: the floors' service page ticks the
// frequent and quasi-permanent checks the summary holds for the floors it
// describes (a steel deck's cells do not count there), the frequent stress
// box stays the engineer's; the slab checks shown are never stored, and a
// record shown again has no slab type selected.
TEST(PannelliSolai, PaginaDiEsercizioDalRiepilogo)
{
    using namespace report;
    auto r = std::make_unique<TOvrum>();
    InizializzaRelazione(*r, vantor::TNormativa::DM2018, nullptr);
    r->SL.Solai[4][SR_SLEFreq].Assegna(1.5f);      // lattice-girder floor
    r->SL.Solai[2][SR_SLEQuasiPerm].Assegna(1.5f); // composite deck: not on this page
    TPannelliOvrum p = PannelliIniziali();
    p.Spunte["CheckBox35"] = true;
    MostraVerificheSolaio(p, r->SL, 4);
    ScriviVerificheSL(*r, p);
    for (const char* n : {"CheckBox35", "CheckBox36", "CheckBox37"}) EXPECT_TRUE(p.Spunta(n)) << n;
    for (const char* n : {"CheckBox38", "CheckBox39", "CheckBox40"}) EXPECT_FALSE(p.Spunta(n)) << n;
    EXPECT_EQ(p.Indice("CheckListBox14"), -1);
    EXPECT_TRUE(p.VociDi("CheckListBox26").empty());
    r->SL.Solai[1][SR_SLEQuasiPerm].Assegna(1.1f);
    ScriviVerificheSL(*r, p);
    for (const char* n : {"CheckBox38", "CheckBox39", "CheckBox40"}) EXPECT_TRUE(p.Spunta(n)) << n;

    MostraVerificheSolaio(p, r->SL, 4);
    p.SpunteVoci["CheckListBox26"] = {true, true};
    const auto prima = r->SL;
    EditToVar(p, *r);
    EXPECT_EQ(r->SL.Solai, prima.Solai);
}

// The seismic page: the site's ag, F0 and Tc* shown and not typed, and each
// state's spectrum coefficients for the page's soil (C) and topography
// (T2), by riferimenti/coefficienti_spettro_pagina.py; a soil changed on
// the page changes them.
TEST(PannelliRelazione, CoefficientiDelloSpettroNellaPagina)
{
    auto r = std::make_unique<TOvrum>();
    InizializzaRelazione(*r, vantor::TNormativa::DM2018, nullptr);
    ScriviPericolosita(*r, SS_SLV, {475, 0.25, 2.40, 0.35});
    ScriviPericolosita(*r, SS_SLC, {975, 0.30, 2.42, 0.33});
    ScriviPericolosita(*r, SS_SLD, {50, 0.08, 2.50, 0.27});
    ScriviPericolosita(*r, SS_SLO, {30, 0.06, 2.45, 0.25});
    r->Azioni.AzSism.SuoloFond = 2; // C
    r->Azioni.AzSism.CatTopo = 2;   // T2
    r->Azioni.AzSism.FattStrutt = 3.9;
    r->Azioni.AzSism.CoeffVisc = 5;
    TPannelliOvrum p = PannelliIniziali();
    TEditoriRelazione ed;
    VarToEdit(*r, ed, p);
    const struct {
        const char* stato;
        std::array<const char*, 8> nomi;
        std::array<double, 8> valori; // S, TB, TC, TD horizontal, then vertical
    } casi[] = {
        {"SLV", {"StaticText17", "StaticText18", "StaticText19", "StaticText20", "StaticText21", "StaticText22",
                 "StaticText23", "StaticText24"}, {1.61, 0.17, 0.52, 2.60, 1.20, 0.05, 0.15, 1.00}},
        {"SLC", {"StaticText33", "StaticText53", "StaticText54", "StaticText55", "StaticText56", "StaticText57",
                 "StaticText58", "StaticText59"}, {1.52, 0.17, 0.50, 2.80, 1.20, 0.05, 0.15, 1.00}},
        {"SLD", {"StaticText43", "StaticText44", "StaticText45", "StaticText46", "StaticText47", "StaticText48",
                 "StaticText49", "StaticText50"}, {1.80, 0.15, 0.44, 1.92, 1.20, 0.05, 0.15, 1.00}},
        {"SLO", {"StaticText60", "StaticText61", "StaticText62", "StaticText63", "StaticText64", "StaticText65",
                 "StaticText66", "StaticText67"}, {1.80, 0.14, 0.41, 1.84, 1.20, 0.05, 0.15, 1.00}},
    };
    for (const auto& k : casi)
        for (std::size_t j = 0; j < 8; ++j)
            EXPECT_EQ(p.Testo(k.nomi[j]), FormatoF(k.valori[j], 2)) << k.stato << " " << k.nomi[j];
    for (const char* n : {"EditEx2", "EditEx3", "EditEx35", "EditEx65", "EditEx36", "EditEx70"})
        EXPECT_FALSE(p.Abilitato(n)) << n;
    // Soil A on the page: no amplification, TC = Tc*.
    p.Indici["cmbSuoloFond"] = 0;
    p.Indici["ComboImport"] = 0;
    aggiornaInterfaccia_DM2008(p);
    EXPECT_EQ(p.Testo("StaticText17"), "1.00");
    EXPECT_EQ(p.Testo("StaticText19"), "0.35");
    // Typed into a shown value: the record keeps the site's.
    p.Testi["EditEx2"] = "0.5";
    EditToVar(p, *r);
    EXPECT_FLOAT_EQ(static_cast<float>(LeggiPericolosita(*r, SS_SLV).ag), 0.25f);
    // A site's figures interpolated from the hazard grid are shown with the
    // report's three decimals, not with every digit of the stored number.
    ScriviPericolosita(*r, SS_SLV, {475, 0.26173492431640625, 2.417234, 0.32849});
    VarToEdit(*r, ed, p);
    EXPECT_EQ(p.Testo("EditEx2"), "0.262");
    EXPECT_EQ(p.Testo("EditEx3"), "2.417");
    EXPECT_EQ(p.Testo("EditEx35"), "0.328");
}
