// The joint chapters of the composite-column section of the report: the
// framed example after its check run, the column below the interior joint
// of storey 1 on fixed line 5 made composite (an HEB 200 in 40 x 40 C25/30
// with 4 Ø16, its head at 1500 and 600 kN) and checked, and that joint's
// hierarchy of strengths run again. The hierarchy table prints, node by
// node, the record's sums, ratios and outcome (the joint's ratios 1.40 and
// 1.53 with γRd 1.3 in class B, NTC 2018 §7.4.4.2.1, by hand in
// tests/checks/riferimenti/gerarchia_colonne_composte.py);
// the joint stirrup table the record's stirrups. Records older than the
// calculation, or composite columns without their check, give one line.
#include <optional>
#include <gtest/gtest.h>

#include "platform/vantor/Formato.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "EsempioRelazione.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/preparation/UPreparaVerificheAste.h"
#include "checkdata/preparation/USollecitazioniSezioni.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/members/UVerificaColonnaComposta.h"
#include "checks/joints/UVerificaNodi.h"
#include "checks/run/UVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "platform/quarnet/Grufo_tipi.h"
#include "platform/vantor2/Materiali.h"
#include "report/UScriviRelazione.h"
#include "report/results/URelazione_Calcolo.h"

namespace fs = std::filesystem;

namespace {

// Turns the hierarchy check on for the life of the object. The preferences are one program-wide
// record, so a copy is taken first: the member initialiser runs before the constructor body, and
// prima therefore holds the state without the flag. The destructor puts back the whole record,
// also when an ASSERT leaves a test early.
struct TPreferenzeNodiCompRel {
    checkdata::TPreferenzeVerifiche prima = checkdata::PreferenzeVerifiche();
    TPreferenzeNodiCompRel() { checkdata::PreferenzeVerifiche().Varie.Gerarchia_Resistenze_Verifica = true; }
    ~TPreferenzeNodiCompRel() { checkdata::PreferenzeVerifiche() = prima; }
};

// Reads every node record of the calculation at base. The position in the vector is the record
// number in the file, so index 13 here is the record that FileWrite(13) writes. The file name is
// program-wide state, hence it is set before the file is opened.
std::vector<checkdata::TNodoStru> LeggiNodiCompRel(const std::string& base)
{
    checkdata::ImpostaNomeFileTmp(base);
    checkdata::TNodoStru::FileApri(false);
    std::vector<checkdata::TNodoStru> v(static_cast<std::size_t>(checkdata::TNodoStru::FileSize()));
    for (std::size_t k = 0; k < v.size(); ++k)
        v[k].FileRead(static_cast<int64_t>(k));
    checkdata::TNodoStru::FileChiudi();
    return v;
}

// The check input of the composite column (catalogue properties of the
// profile, as the hand calculation takes them).
void InputCompostaCompRel(quarnet::TGRUFO& g)
{
    checkdata::TDatiColonnaMista d;
    d.Nome = "composta al nodo";
    d.SezioneComposta = true;
    d.Acciaio = checkdata::Def_Steel(32, "S275", 210000, 7850, 430, 275);
    d.Barre = checkdata::Def_BarraM(1.15f, 450, 540);
    vantor2::TMaterCls cls;
    cls.Nome = "C25/30";
    // In daN/cm², save for epsCu in per mille: fck 25 MPa = 250; fcd = 0.85·250/1.5 = 141.7; fctm
    // = 0.30·25^(2/3) = 2.565 MPa = 25.6; Ec = 22000·(33/10)^0.3 = 31476 MPa.
    cls.fck = 250, cls.fcd = 141.7f, cls.fctm = 25.6f, cls.Ec = 314758, cls.GammaMc = 1.5f, cls.epsCu = 3.5f;
    d.Cls = checkdata::DefCls_Movra(cls);
    d.Profilo = "HE 200 B";
    d.LuceCm = 400;
    d.ValoriSezione = {40, 40, 4, 4, 16};
    auto testa = std::make_unique<checkdata::TSezVerAste>();
    auto piede = std::make_unique<checkdata::TSezVerAste>();
    // Compression is negative, so Min holds the greater compression: -150000 daN are the 1500 kN
    // at the head and -60000 daN the 600 kN.
    testa->DiagSlu.Min.Valori[0][3] = -150000;
    testa->DiagSlu.Max.Valori[0][3] = -60000;
    testa->DiagSlu.Min.Valori[0][5] = 1200000;
    piede->DiagSlu.Min.Valori[0][3] = -152000;
    piede->DiagSlu.Max.Valori[0][3] = -62000;
    checkdata::PreparaVerificaColonnaMista(d, *testa, 1, *piede, 1, nullptr, nullptr, g);
    // Catalogue values of the HE 200 B in mm: depth, width, web, flange and root radius, then
    // area, the two second moments of area and the two plastic moduli. They are set after the
    // preparation so that they are the ones left in the input block. Each is a 4-byte float, the
    // i-th at Sezione + 4·i; the order of the list is the layout of the block.
    const float geo[10] = {200, 200, 9, 15, 18, 7808, 56.96e6f, 20.03e6f, 642.5e3f, 305.8e3f};
    for (std::size_t i = 0; i < 10; ++i)
        g.Set<float>(checkdata::TGrufoOffset::Sezione + 4 * i, geo[i]);
}

// What the tests of this file share: the calculated example, the node records as read back from
// the file, and the composite column's number. nodi counts from 0 while the report numbers nodes
// from 1, so nodi[13] is printed as node 14.
struct TNodiCompRel {
    std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    std::vector<checkdata::TNodoStru> nodi;
    int Composta = 0; // global member of the composite column
};

// Builds the shared data at the first call and returns the same object afterwards, since the check
// run is done once for all the tests. The steps depend on each other: run the checks, make one
// column composite and check it, save the columns, check its joint again, save the joint, read all
// the nodes back. A test that changes the records on disk must put them back, or the next one
// reads its changes.
TNodiCompRel& NodiCompRel()
{
    static std::unique_ptr<TNodiCompRel> r;
    if (r)
        return *r;
    // Stored before the calculation's outcome is known: after a failure the later calls return the
    // same object, with nodi empty, and each test stops at its ASSERT on Riuscito.
    r = std::make_unique<TNodiCompRel>();
    r->e = esempio_test::EsempioCondiviso("report_nodi_composte");
    if (!r->e->Riuscito)
        return *r;
    auto& m = r->e->Modello;
    // Must come before the elements are generated and checked, so that both steps see the
    // hierarchy asked for. It ends with this function, which is why each test makes its own.
    TPreferenzeNodiCompRel pref;
    const std::string base = r->e->Base;
    checkdata::ImpostaNomeFileTmp(base);
    checks::GeneraElementiVerifiche(m, *r->e->Calcolo.GetPSefInput(), r->e->Calcolo, nullptr, 0);
    checks::TMotoreVerifiche mv(m, base, base + ".calcolazione");
    mv.NumThread = 1;
    mv.Esegui(false);
    m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    auto nodi = LeggiNodiCompRel(base);
    // A reference into the local vector: the hierarchy run below changes this record in memory,
    // and it reaches the file with FileWrite(13).
    auto& n = nodi.at(13);
    // The number of the column under the joint, matched below against the member number in each
    // column record.
    r->Composta = n.NumPilInf;
    // The column below the joint becomes composite and is checked.
    checkdata::ImpostaNomeFileTmp(base);
    // All the columns are held in memory because the whole file is written again below, in the
    // same order, with one record changed.
    std::vector<std::unique_ptr<checkdata::TColonna>> v;
    checkdata::TColonna::FileApri(false);
    for (int64_t k = 0; k < checkdata::TColonna::FileSize(); ++k) {
        v.push_back(std::make_unique<checkdata::TColonna>());
        v.back()->FileRead(k);
    }
    checkdata::TColonna::FileChiudi();
    checks::TRisorseVerifica rc(m, base + ".calcolazione", 0, checks::TTipoFaseVerifica::FaseVerColonne);
    for (auto& c : v) {
        if (c->Aste.Id[1].Glob != r->Composta)
            continue;
        auto g = std::make_unique<quarnet::TGRUFO>();
        InputCompostaCompRel(*g);
        // Cleared before the new input is copied, so that nothing of the column's earlier check
        // stays around it.
        c->Mat_CA.Dati.Azzera();
        c->Mat_CA.SezComp = true;
        // Copies the whole input block, Dimensione bytes, to its place in the column's data; the
        // check that follows takes its input from the column record itself.
        std::memcpy(c->Mat_CA.Dati.data() + checkdata::TColonna_Mat_CA::DatInp, g->data(), quarnet::TGRUFO::Dimensione);
        // Evaluated inside whichever test calls this function first, so a failure here is reported
        // under that test's name and not repeated by the others.
        EXPECT_TRUE(checks::VerificaColonnaCompostaModello(*c, rc));
    }
    // The columns are saved before the joint is checked: the hierarchy routine is given the node
    // and the resources, not the column just changed in memory.
    checkdata::TColonna::FileApri(true);
    for (std::size_t k = 0; k < v.size(); ++k)
        v[k]->FileWrite(static_cast<int64_t>(k));
    checkdata::TColonna::FileChiudi();
    // Its joint's hierarchy again, with the composite column.
    checks::TRisorseVerifica rn(m, base + ".calcolazione", 0, checks::TTipoFaseVerifica::FaseGerResVer);
    checks::VerificaGerarchiaNodoModello(n, rn);
    checkdata::ImpostaNomeFileTmp(base);
    checkdata::TNodoStru::FileApri(false);
    n.FileWrite(13);
    checkdata::TNodoStru::FileChiudi();
    // Read back from the file instead of keeping the vector above, so that the tests compare the
    // report with what is really on disk.
    r->nodi = LeggiNodiCompRel(base);
    return *r;
}

// Writes a report holding just the given paragraphs and returns its text, tables as lines with '|'
// after each cell. It works through the report's global state, so the order counts: context,
// default settings, fresh paragraph tree, all entries unticked, then the wanted ones ticked. out,
// when given, receives the outcome with the list of skipped paragraphs.
std::string TestoNodiCompRel(esempio_test::TEsempioCalcolato& e, const std::vector<int>& paragrafi,
                             const std::string& nome, report::TEsitoRelazione* out = nullptr)
{
    // The records the test wrote, stamped as a check run leaves them.
    esempio_test::TimbraRecordProva(e.Base, e.Modello);
    report::ImpostaContestoRelazione(e.Modello, e.Calcolo.GetPSefInput(), e.Base, "esempio");
    report::ImpostazioniRelazione = {};
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    report::RipristinaAlberoParagrafi();
    report::StopRelazione = false;
    // Unticks every entry first, so that what is written does not depend on the default selection.
    for (const auto& v : report::AlberoParagrafi.Voci())
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(v.id)], false);
    for (int id : paragrafi) {
        // NodiAlberoParagrafi turns a paragraph's id into its tree node; 0 means that the tree has
        // no such paragraph, and ticking it would select nothing meaningful.
        EXPECT_NE(report::NodiAlberoParagrafi[static_cast<std::size_t>(id)], 0) << id;
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(id)], true);
    }
    const fs::path rtf = fs::path(e.Base).parent_path() / nome;
    const auto esito = report::CreaRelazioneSuFile(rtf);
    // The globals set for this report are released once the file is written, so that the next
    // report starts from its own context.
    report::ChiudiCalcoliRelazione();
    report::InputMovraRel = nullptr;
    report::SefInputRel.reset();
    if (out)
        *out = esito;
    return TestoDocumentoRtf(rtf);
}

// Returns the rows of the first table after titolo, each split into cells. Empty when the title is
// missing or no table follows it, so callers check the number of rows before indexing.
std::vector<std::vector<std::string>> TabellaDopoCompRel(const std::string& testo, const std::string& titolo)
{
    std::vector<std::vector<std::string>> righe;
    const auto a = testo.find(titolo);
    if (a == std::string::npos)
        return righe;
    std::istringstream s(testo.substr(a));
    std::string riga;
    // Drops the rest of the title's own line, which is not part of the table.
    std::getline(s, riga);
    while (std::getline(s, riga)) {
        if (riga.find('|') == std::string::npos) {
            // Lines without '|' are passed over until the table starts; after its first row, one
            // of them ends it.
            if (!righe.empty())
                break;
            continue;
        }
        std::vector<std::string> celle;
        std::size_t p = 0;
        // A cell is what stands before each '|', and text after the last one is dropped:
        // "14|P1|5|" gives "14", "P1", "5", and "||" gives two empty cells.
        for (std::size_t b; (b = riga.find('|', p)) != std::string::npos; p = b + 1)
            celle.push_back(riga.substr(p, b - p));
        righe.push_back(celle);
    }
    return righe;
}

// Formats a record's value for comparison with a printed cell, passing the format through the
// platform's own precision rule first. The temporary string lives until snprintf returns, so its
// c_str() stays valid; the result is cut at 63 characters.
std::string FmtCompRel(const char* f, double v)
{
    char b[64];
    std::snprintf(b, sizeof b, vantor::PrecisioneFissaPredefinita(f).c_str(), v);
    return b;
}

// Cuts out one chapter, from its title up to the next one. With prossimo empty, or not found, the
// chapter runs to the end of the text; without the title the result is empty. The search for the
// end starts after the title, so the title cannot end its own chapter.
std::string CapitoloCompRel(const std::string& testo, const std::string& titolo, const std::string& prossimo)
{
    const auto a = testo.find(titolo);
    if (a == std::string::npos)
        return {};
    const auto b = prossimo.empty() ? std::string::npos : testo.find(prossimo, a + titolo.size());
    return testo.substr(a, b == std::string::npos ? std::string::npos : b - a);
}

// 161 and 162 are the two joint chapters under test, the same ids that the last test expects among
// the skipped ones.
const std::vector<int> ParagrafiCompRel = {106, 107, 159, 161, 162};
// Both titles are searched to the letter, leading space included. The second one also marks where
// the hierarchy chapter ends, so the two must stay in the order in which the report writes them.
const char* const TitoloGerCompRel = " Verifiche SLV - Gerarchia delle resistenze";
const char* const TitoloArmCompRel = " Verifiche SLV - Controllo Armatura Nodo.";

} // namespace

// Every node of the ticked storeys in two rows; the composite joint's cells
// are its record's, its ratios those of the hand calculation; a node whose
// hierarchy was not asked for shows "---" throughout.
TEST(NodiColonneComposteRelazione, GerarchiaStampaIRecordDeiNodi)
{
    auto& r = NodiCompRel();
    ASSERT_TRUE(r.e->Riuscito);
    ASSERT_EQ(r.nodi.size(), 36u);
    // Needed although NodiCompRel() sets the same flag: its own guard has already given the
    // preferences back, and the report is written after that.
    TPreferenzeNodiCompRel pref;
    report::TEsitoRelazione esito;
    const std::string t = TestoNodiCompRel(*r.e, ParagrafiCompRel, "nodi_composte.rtf", &esito);
    ASSERT_TRUE(esito.scritto);
    const std::string cap = CapitoloCompRel(t, TitoloGerCompRel, TitoloArmCompRel);
    ASSERT_FALSE(cap.empty()) << t;
    // The legend always, no table number.
    EXPECT_NE(cap.find("Nodo\t\t\t: numerazione interna del nodo;"), std::string::npos) << cap;
    EXPECT_NE(cap.find("Esito\t\t\t: Esito della verifica : V = VERIFICATA;"), std::string::npos) << cap;
    EXPECT_EQ(cap.find("Tabella "), std::string::npos) << cap;
    const auto righe = TabellaDopoCompRel(cap, TitoloGerCompRel);
    // Two heading rows and two rows for each of the 36 nodes: 74 in all.
    ASSERT_EQ(righe.size(), 2u + 2u * 36u) << cap;
    // The first heading row: the node columns joined, "Dati Gerarchia" over
    // the four groups, the outcome's column.
    EXPECT_EQ(righe[0], (std::vector<std::string>{"", "Dati Gerarchia", ""}));
    // Three node columns, four groups of three and the outcome: 3 + 12 + 1 = 16. The first heading
    // row is left out because its joined cells make just three.
    for (std::size_t k = 1; k < righe.size(); ++k)
        ASSERT_EQ(righe[k].size(), 16u) << k;
    EXPECT_EQ(righe[1][0], "Nodo");
    EXPECT_EQ(righe[1][2], "Filo");
    EXPECT_EQ(righe[1][15], "Esito");
    // The units of the value columns: daN·cm for the sums, none for γR.
    for (std::size_t c = 3; c <= 12; c += 3) {
        EXPECT_NE(righe[1][c].find(" [daNcm]"), std::string::npos) << righe[1][c];
        EXPECT_NE(righe[1][c + 1].find(" [daNcm]"), std::string::npos) << righe[1][c + 1];
        EXPECT_NE(righe[1][c + 2].find(" [-]"), std::string::npos) << righe[1][c + 2];
    }

    const auto& n = r.nodi.at(13);
    const auto& g = n.GerRes;
    ASSERT_TRUE(g.VerEseguita);
    // Node i takes rows 2 + 2·i and 3 + 2·i, here 28 and 29. The first holds the values at the
    // minimum axial force, the second those at the maximum.
    const auto& v1 = righe[2 + 2 * 13];
    const auto& v2 = righe[3 + 2 * 13];
    EXPECT_EQ(v1[0], "14");
    EXPECT_EQ(v1[2], "5");
    EXPECT_EQ(v2[0], "");
    EXPECT_EQ(v1[1], r.e->Modello.DatiGenModello.getNomePiano(1));
    // The groups starting at columns 3 and 6 are both expected to show the local y values of the
    // record, those at 9 and 12 the local z ones; in each the order is sum of demands, sum of
    // resistances, ratio.
    for (int gruppo : {3, 6}) {
        EXPECT_EQ(v1[gruppo], FmtCompRel("%1.0f", g.SomSollPMinYloc));
        EXPECT_EQ(v1[gruppo + 1], FmtCompRel("%1.0f", g.SomMrtMinYloc));
        EXPECT_EQ(v1[gruppo + 2], "1.40");
        EXPECT_EQ(v2[gruppo], FmtCompRel("%1.0f", g.SomSollPMaxYloc));
        EXPECT_EQ(v2[gruppo + 2], "1.40");
    }
    for (int gruppo : {9, 12}) {
        EXPECT_EQ(v1[gruppo], FmtCompRel("%1.0f", g.SomSollPMinZloc));
        EXPECT_EQ(v1[gruppo + 1], FmtCompRel("%1.0f", g.SomMrtMinZloc));
        EXPECT_EQ(v1[gruppo + 2], "1.53");
        EXPECT_EQ(v2[gruppo + 2], "1.53");
    }
    // ΣMc,Rd along X: the composite column's 2354180.6 with the least of the
    // concrete column above over its foot's axial force, 3050547.5.
    EXPECT_NEAR(std::stod(v1[3]), 5404728.1, 40.0);
    EXPECT_EQ(v1[15], "V");
    EXPECT_EQ(v2[15], "V");
    // Every node with its record's outcome; "---" where none was asked for.
    int eseguiti = 0;
    for (std::size_t i = 0; i < r.nodi.size(); ++i) {
        const auto& a = righe[2 + 2 * i];
        const auto& b = righe[3 + 2 * i];
        EXPECT_EQ(a[0], std::to_string(i + 1));
        const auto& gi = r.nodi[i].GerRes;
        // A node not checked still takes its two rows, which keeps the row arithmetic valid for
        // the nodes after it; all its cells from column 3 on hold dashes.
        if (!gi.VerEseguita) {
            for (int c = 3; c <= 15; ++c) {
                EXPECT_EQ(a[static_cast<std::size_t>(c)], "---") << i << " " << c;
                EXPECT_EQ(b[static_cast<std::size_t>(c)], "---") << i << " " << c;
            }
            continue;
        }
        ++eseguiti;
        EXPECT_EQ(a[15], gi.esito ? "V" : "NV") << i;
        EXPECT_EQ(a[5], FmtCompRel("%.2f", gi.ResMiny)) << i;
        EXPECT_EQ(b[11], FmtCompRel("%.2f", gi.ResMaxz)) << i;
    }
    // Guards the loop itself: with no checked node, the comparisons above would pass without
    // having looked at a single value.
    EXPECT_EQ(eseguiti, 18);
}

// The joint stirrup control: the checked joints, the fixed line as the
// record holds it, the record's stirrups and outcome, the closing line.
TEST(NodiColonneComposteRelazione, ControlloArmaturaStampaIRecordDeiNodi)
{
    auto& r = NodiCompRel();
    ASSERT_TRUE(r.e->Riuscito);
    TPreferenzeNodiCompRel pref;
    const std::string t = TestoNodiCompRel(*r.e, ParagrafiCompRel, "nodi_composte_arm.rtf");
    const std::string cap = CapitoloCompRel(t, TitoloArmCompRel, "");
    ASSERT_FALSE(cap.empty()) << t;
    EXPECT_NE(cap.find("Imp.\t\t: impalcato al quale appartiene l’asta considerata;"), std::string::npos) << cap;
    EXPECT_NE(cap.find("Filo\t\t: filo fisso al quale appartiene l’asta considerata;"), std::string::npos) << cap;
    EXPECT_NE(cap.find(" / p · b"), std::string::npos) << cap;
    EXPECT_NE(cap.find("Controllo eseguito in base al punto 7.4.6.2.3 del D.M. 14/01/2008."), std::string::npos) << cap;
    EXPECT_EQ(cap.find("Tabella "), std::string::npos) << cap;
    const auto righe = TabellaDopoCompRel(cap, TitoloArmCompRel);
    ASSERT_EQ(righe.size(), 1u + 27u) << cap;
    EXPECT_EQ(righe[0], (std::vector<std::string>{"Nodo", "Imp.", "Filo", "i [cm]", "Ø [mm]", "Bj [cm]", "R1", "R2",
                                                  "Esito"}));
    // k moves on just for the checked joints, as this table has no row for the others. The rows
    // must therefore follow the order of the records.
    std::size_t k = 1;
    for (std::size_t i = 0; i < r.nodi.size(); ++i) {
        const auto& n = r.nodi[i];
        const auto& b = n.Confinamento_Slu;
        if (!b.Eseguita)
            continue;
        // Stops before reading past the table when it has fewer rows than there are checked
        // joints; the comparison after the loop catches the opposite case.
        ASSERT_LT(k, righe.size());
        const auto& rr = righe[k++];
        EXPECT_EQ(rr[0], std::to_string(i + 1));
        EXPECT_EQ(rr[2], std::to_string(n.Nodo));
        // The record keeps the spacing in mm and the column is in cm: 150 would be printed as
        // 15.0.
        EXPECT_EQ(rr[3], FmtCompRel("%1.1f", b.Arm.Inter / 10.0));
        EXPECT_EQ(rr[4], std::to_string(b.Arm.fi));
        EXPECT_EQ(rr[6], FmtCompRel("%1.6f", b.Arm.Rap1));
        // "V" needs both conditions: no failure code on the concrete in X and a positive overall
        // outcome. Either one alone gives "NV".
        EXPECT_EQ(rr[8], b.Cls.CodeSnc_X != 0 || !b.EsitoVerifiche() ? "NV" : "V") << i;
    }
    EXPECT_EQ(k, righe.size());
}

// A joint checked without ties (a concrete-filled tube's, which the tube
// confines): its row prints "-" for the spacing and the diameter, never a
// tie of 0 mm every 0.0 cm; the record given back afterwards.
TEST(NodiColonneComposteRelazione, NodoSenzaStaffeDelTubo)
{
    auto& r = NodiCompRel();
    ASSERT_TRUE(r.e->Riuscito);
    TPreferenzeNodiCompRel pref;
    // Any joint with the check done will do, so the first one is taken.
    std::size_t k = 0;
    while (k < r.nodi.size() && !r.nodi[k].Confinamento_Slu.Eseguita)
        ++k;
    ASSERT_LT(k, r.nodi.size());
    const auto prima = r.nodi[k];
    // The joint must have real ties to begin with, or setting them to 0 would change nothing and
    // the test would prove little. The unary plus promotes the diameter to int, so that a failure
    // prints it as a number.
    ASSERT_GT(+prima.Confinamento_Slu.Arm.fi, 0);
    // Overwrites record k alone, leaving the other nodes as they are; used both to put in the
    // changed joint and to give back the first one.
    const auto scrivi = [&](const checkdata::TNodoStru& n) {
        checkdata::ImpostaNomeFileTmp(r.e->Base);
        checkdata::TNodoStru::FileApri(false);
        std::make_unique<checkdata::TNodoStru>(n)->FileWrite(static_cast<int64_t>(k));
        checkdata::TNodoStru::FileChiudi();
    };
    // Gives the record back when the test ends, also through a failed ASSERT. It is declared after
    // prima and scrivi, which its function uses by reference, and so is destroyed before them.
    struct TRipristino {
        std::function<void()> f;
        ~TRipristino() { f(); }
    } ripristino{[&] { scrivi(prima); }};
    auto tubo = prima;
    tubo.Confinamento_Slu.Arm.fi = 0, tubo.Confinamento_Slu.Arm.Inter = 0;
    scrivi(tubo);
    const std::string t = TestoNodiCompRel(*r.e, ParagrafiCompRel, "nodi_composte_tubo.rtf");
    const auto righe = TabellaDopoCompRel(CapitoloCompRel(t, TitoloArmCompRel, ""), TitoloArmCompRel);
    bool trovata = false;
    for (const auto& rr : righe)
        if (!rr.empty() && rr[0] == std::to_string(k + 1)) {
            trovata = true;
            ASSERT_GE(rr.size(), 5u);
            EXPECT_EQ(rr[3], "-");
            EXPECT_EQ(rr[4], "-");
        }
    // Without this a missing chapter or row would pass unnoticed, since the loop would compare
    // nothing.
    EXPECT_TRUE(trovata) << t;
}

// Records of another calculation (the check run's stamp names another),
// and composite columns without their check: one line each, no table, the
// paragraphs among the skipped ones.
TEST(NodiColonneComposteRelazione, RecordObsoletiOColonneNonVerificateUnaRiga)
{
    auto& r = NodiCompRel();
    ASSERT_TRUE(r.e->Riuscito);
    TPreferenzeNodiCompRel pref;
    esempio_test::TimbraRecordProva(r.e->Base, r.e->Modello);
    // Held in an optional so that the repeated calculation can be ended midway through the test:
    // it must last while the report is written and be gone before the second half, which needs
    // records that are up to date.
    std::optional<esempio_test::TCalcoloRipetuto> ripetuto(std::in_place, r.e->Base, r.e->Modello);
    report::TEsitoRelazione esito;
    const std::string t = TestoNodiCompRel(*r.e, ParagrafiCompRel, "nodi_composte_obsoleti.rtf", &esito);
    ripetuto.reset();
    for (const auto& [titolo, fine] : {std::pair{TitoloGerCompRel, TitoloArmCompRel}, std::pair{TitoloArmCompRel, ""}}) {
        const std::string c = CapitoloCompRel(t, titolo, fine);
        ASSERT_FALSE(c.empty()) << t;
        EXPECT_NE(c.find("precedenti alle ultime modifiche del modello o del calcolo"), std::string::npos) << c;
        EXPECT_EQ(c.find('|'), std::string::npos) << c;
    }
    std::vector<int> saltati;
    for (const auto& s : esito.saltati)
        saltati.push_back(s.id);
    // Exactly the two joint paragraphs, in this order: the other three asked for are not skipped.
    EXPECT_EQ(saltati, (std::vector<int>{161, 162}));

    // The composite column's check removed from its record.
    checkdata::ImpostaNomeFileTmp(r.e->Base);
    std::vector<std::unique_ptr<checkdata::TColonna>> v;
    checkdata::TColonna::FileApri(false);
    for (int64_t k = 0; k < checkdata::TColonna::FileSize(); ++k) {
        v.push_back(std::make_unique<checkdata::TColonna>());
        v.back()->FileRead(k);
    }
    checkdata::TColonna::FileChiudi();
    // Writes all the columns again, from copies, so v keeps the records as they were read. With
    // senza the composite ones lose the flag that says their check was done; without it the file
    // gets its first contents back.
    auto scrivi = [&](bool senza) {
        checkdata::TColonna::FileApri(false);
        for (std::size_t k = 0; k < v.size(); ++k) {
            checkdata::TColonna c = *v[k];
            if (senza && c.Mat_CA.SezComp)
                c.Mat_CA.V().SetBool(checkdata::TColonna_Mat_CA::VerCOLEffettuate, false);
            c.FileWrite(static_cast<int64_t>(k));
        }
        checkdata::TColonna::FileChiudi();
    };
    scrivi(true);
    report::TEsitoRelazione esito2;
    const std::string t2 = TestoNodiCompRel(*r.e, ParagrafiCompRel, "nodi_composte_senza.rtf", &esito2);
    // Restored as soon as the report is written, before any comparison, so that the outcome of the
    // checks below cannot leave the shared records changed.
    scrivi(false);
    const std::string c1 = CapitoloCompRel(t2, TitoloGerCompRel, TitoloArmCompRel);
    EXPECT_NE(c1.find("Gerarchia delle resistenze ai nodi delle colonne composte acciaio-calcestruzzo non verificata: "
                      "nessuna colonna composta ne riporta la verifica."),
              std::string::npos)
        << c1;
    EXPECT_EQ(c1.find('|'), std::string::npos) << c1;
    const std::string c2 = CapitoloCompRel(t2, TitoloArmCompRel, "");
    EXPECT_NE(c2.find("Controllo dell’armatura dei nodi delle colonne composte acciaio-calcestruzzo non eseguito: "
                      "nessuna colonna composta ne riporta la verifica."),
              std::string::npos)
        << c2;
    EXPECT_EQ(c2.find('|'), std::string::npos) << c2;
}
