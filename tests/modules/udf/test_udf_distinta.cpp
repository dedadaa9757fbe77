// The members' bill of the joint model on the example building with its
// top storey partly of steel and timber (HE 200 B columns on line 1, the
// storey below's too; a timber column on line 3; an IPE 300 beam 1-2 and a
// timber beam 1-4): beam lines and column runs with their nodes, fixed
// lines, clear lengths less the end pieces and weights, against
// riferimenti/distinta_aste.py (NTC 2018 Tab. 3.1.I unit weights by the
// model's materials; clear lengths between the joint model's nodes).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "drawings/quantities/UContabilita.h"
#include "modules/udf/UDF_DistintaAste.h"
#include "modules/udf/UDF_unioni3dVar.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/RtfLettura.h"

using namespace udf;
namespace fs = std::filesystem;

namespace udf_distinta {

struct TEdificio {
    nubrel::TInputMovra m;
    nubrel::TTipiAcciaioLegnoEsempio t;
    std::unique_ptr<TUdf_Dati> d;
    int32_t ipe = 0, legno = 0, he2 = 0, he3 = 0, pilLegno = 0;

    TEdificio()
    {
        nubrel::CreaEdificioEsempio(m);
        t = nubrel::AcciaioLegnoUltimoPianoEsempio(m);
        // The column of line 1 below the top storey of steel too: one run.
        for (int n = 1; n <= m.GestioneAste.numElementi(2); ++n) {
            const auto a = m.GestioneAste.getAsta1(2, n);
            if (a.TipoAsta == nubrel::TTipoAsta::Pilastro && a.Filo1 == 1)
                m.ImpostaSezioneAsta(2, n, t.HE, false);
        }
        d = std::make_unique<TUdf_Dati>(fs::path{}, "prova", &m, nullptr, nullptr);
        d->ImportaSezioni();
        d->LeggeArchivio(true);
        for (int32_t i = 1; i <= d->NumAste; ++i) {
            const auto& a = d->Asta(i);
            if (a.Tip == t.IPE) ipe = i;
            if (a.Tip == t.TraveLegno) legno = i;
            if (a.Tip == t.ColonnaLegno) pilLegno = i;
            if (a.Tip == t.HE) (a.Piano == 3 ? he3 : he2) = i;
        }
        // The end pieces the joints took (cm): the IPE 10 and 12.5, the
        // lower column 5 at its foot, the upper 30 at their common node.
        for (const int32_t i : {ipe, legno, he2, he3, pilLegno})
            d->Asta(i).ConIn = d->Asta(i).ConFi = 0;
        d->Asta(ipe).ConIn = 10, d->Asta(ipe).ConFi = 12.5f;
        const int32_t comune = NodoColonne();
        (d->Asta(he2).Noi == comune ? d->Asta(he2).ConFi : d->Asta(he2).ConIn) = 5;
        (d->Asta(he3).Noi == comune ? d->Asta(he3).ConIn : d->Asta(he3).ConFi) = 30;
    }
    // The node where the two steel columns meet.
    int32_t NodoColonne() const
    {
        const auto& a = d->Asta(he2);
        const auto& b = d->Asta(he3);
        return a.Nof == b.Noi || a.Nof == b.Nof ? a.Nof : a.Noi;
    }
    // The IPE beam cut at 150 and 350 cm from its start by nodes the joint
    // model added: its three pieces in order and the two added nodes.
    void SpezzaIpe(std::vector<int32_t>& pezzi, std::vector<int32_t>& nodi)
    {
        const int32_t n0 = d->NumAste;
        d->SpezzaAsta(ipe, 150);
        const int32_t primo = n0 + 1, secondo = n0 + 2;
        d->SpezzaAsta(secondo, 200);
        pezzi = {primo, secondo, d->NumAste};
        nodi = {d->Asta(primo).Nof, d->Asta(secondo).Nof};
    }
};

struct TRigaAttesa {
    int piano;
    TBloccoDistinta blocco;
    int tipo; // 1 HE, 2 timber column, 3 IPE, 4 timber beam (of the example's added types, in order)
    int nodi;
    std::string fili;
    double luce, peso;
};

// The rows of the steel and timber members, by the script's figures.
TEST(UdfDistintaAste, LineeEColonneTraIGiunti)
{
    struct Caso {
        const char* nome;
        std::function<void(TEdificio&)> prepara;
        std::vector<TRigaAttesa> righe;
    };
    const auto B = TBloccoDistinta::Travi, P = TBloccoDistinta::Pilastri;
    // distinta_aste.py: unit weights IPE 300 42.241, HE 200 B 61.293, timber
    // beam 33.6, timber column 37.8 daN/m.
    const std::vector<TRigaAttesa> base = {
        {2, P, 1, 3, "1", 605.0, 370.822},
        {3, B, 3, 2, "1,2", 477.5, 201.700},
        {3, B, 4, 2, "1,4", 450.0, 151.200},
        {3, P, 2, 2, "3", 320.0, 120.960},
    };
    auto senzaIpe = base;
    senzaIpe.erase(senzaIpe.begin() + 1);
    std::vector<Caso> casi;
    casi.push_back({"come importato", [](TEdificio&) {}, base});
    // Cut in three by nodes the joint model added, none with a joint: one
    // row, four nodes, "A" for the added two.
    auto spezzata = base;
    spezzata[1] = {3, B, 3, 4, "1,A,A,2", 477.5, 201.700};
    casi.push_back({"spezzata senza unioni", [](TEdificio& e) {
                        std::vector<int32_t> p, n;
                        e.SpezzaIpe(p, n);
                    },
                    spezzata});
    // A joint at the first added node keeping its two pieces joined: one row.
    casi.push_back({"unione che tiene unite le due travi", [](TEdificio& e) {
                        std::vector<int32_t> p, n;
                        e.SpezzaIpe(p, n);
                        auto& x = e.d->Nodo(n[0]);
                        x.VetUnioni[0] = {0, UNI_UdfCE_01};
                        x.FondiAstaPri1 = p[0], x.FondiAstaPri2 = p[1];
                    },
                    spezzata});
    // A joint there that does not: the line breaks at it.
    auto rotta = senzaIpe;
    rotta.insert(rotta.begin() + 1, {{3, B, 3, 2, "1,A", 140.0, 59.137}, {3, B, 3, 3, "A,A,2", 337.5, 142.563}});
    casi.push_back({"unione che interrompe la trave", [](TEdificio& e) {
                        std::vector<int32_t> p, n;
                        e.SpezzaIpe(p, n);
                        e.d->Nodo(n[0]).VetUnioni[0] = {0, UNI_UdfCE_01};
                    },
                    rotta});
    // The middle piece of another steel profile: three rows.
    auto profili = senzaIpe;
    profili.insert(profili.begin() + 1, {{3, B, 1, 2, "A,A", 200.0, 122.586},
                                         {3, B, 3, 2, "1,A", 140.0, 59.137},
                                         {3, B, 3, 2, "A,2", 137.5, 58.081}});
    casi.push_back({"profili diversi", [](TEdificio& e) {
                        std::vector<int32_t> p, n;
                        e.SpezzaIpe(p, n);
                        e.d->Asta(p[1]).Tip = e.t.HE;
                    },
                    profili});
    // A beams' splice by cover plates joins two pieces: two rows, as the
    // splice registers it (its two beams not kept joined).
    casi.push_back({"coprigiunto di travi", [](TEdificio& e) {
                        std::vector<int32_t> p, n;
                        e.SpezzaIpe(p, n);
                        e.d->Nodo(n[0]).VetUnioni[1] = {0, UNI_UdfTM_06};
                    },
                    rotta});
    // The column run cut where the first direction's joint is an end-plate
    // splice or a column on a beam, and where any joint splices the two
    // columns (cover plates, flanges in the slot the flange splice takes,
    // a butt weld); another kind keeps it.
    auto tagliata = base;
    tagliata[0] = {2, P, 1, 2, "1", 315.0, 193.073};
    tagliata.insert(tagliata.begin() + 3, {3, P, 1, 2, "1", 290.0, 177.749});
    for (const auto& [k, slot] : std::vector<std::pair<TEnumUnioni, int>>{
             {UNI_UdfTM_03, 1}, {UNI_UdfTM_07, 1}, {UNI_UdfTM_01, 1}, {UNI_UdfTM_04, 0}, {UNI_UdfCE_01, 1}})
        casi.push_back({k == UNI_UdfTM_01 ? "colonna con altra unione" : "colonna interrotta",
                        [k, slot](TEdificio& e) { e.d->Nodo(e.NodoColonne()).VetUnioni[slot] = {0, k}; },
                        k == UNI_UdfTM_01 ? base : tagliata});
    for (const auto& c : casi) {
        TEdificio e;
        c.prepara(e);
        const auto righe = RigheDistintaAste(*e.d);
        const int primo = e.t.HE - 1;
        ASSERT_EQ(righe.size(), c.righe.size()) << c.nome;
        for (std::size_t i = 0; i < righe.size(); ++i) {
            const auto& r = righe[i];
            const auto& a = c.righe[i];
            EXPECT_EQ(r.Piano, a.piano) << c.nome << " " << i;
            EXPECT_EQ(r.Blocco, a.blocco) << c.nome << " " << i;
            EXPECT_EQ(r.Tipo - primo, a.tipo) << c.nome << " " << i;
            EXPECT_EQ(static_cast<int>(std::count(r.Nodi.begin(), r.Nodi.end(), ',')) + 1, a.nodi)
                << c.nome << " " << i << " " << r.Nodi;
            EXPECT_EQ(r.Fili, a.fili) << c.nome << " " << i;
            EXPECT_NEAR(r.Luce, a.luce, 1e-3) << c.nome << " " << i;
            ASSERT_TRUE(r.Peso) << c.nome << " " << i;
            EXPECT_NEAR(*r.Peso, a.peso, 2e-3) << c.nome << " " << i;
            // Neither concrete nor replaced members are billed.
            for (const int32_t m : r.Aste) {
                EXPECT_FALSE(e.d->Asta(m).AstaSost) << c.nome;
                EXPECT_NE(e.d->Tipo(e.d->Asta(m).Tip).Mater, 0) << c.nome;
            }
        }
    }
}

// A lattice girder: the weight its record gives, else its members' by unit
// weight; a profile the catalogue lacks weighs nothing known ("n.d.").
TEST(UdfDistintaAste, TravatureEPesiNonNoti)
{
    TEdificio e;
    auto& a = e.d->Asta(e.legno);
    a.TipoElemMetallico = 3;
    int piano = 0, num = 0;
    nubrel::TAstaMovra r;
    e.m.GestioneAste.getAstaGlob(a.AstaOrigIF, piano, num, r);
    TUdf_Dati_DatiTravature rec;
    rec.Dati.PianoIn = static_cast<uint8_t>(r.Piano1), rec.Dati.NodoIn = r.Filo1;
    rec.Dati.PianoFi = static_cast<uint8_t>(r.Piano2), rec.Dati.NodoFi = r.Filo2;
    rec.Dati.Peso = 250;
    for (const auto& [travature, peso] : std::vector<std::pair<std::vector<TUdf_Dati_DatiTravature>, double>>{
             {{rec}, 250.0}, {{}, 151.2}}) {
        const auto righe = RigheDistintaAste(*e.d, travature);
        const auto t = std::find_if(righe.begin(), righe.end(),
                                    [](const auto& x) { return x.Blocco == TBloccoDistinta::Travature; });
        ASSERT_NE(t, righe.end());
        ASSERT_TRUE(t->Peso);
        EXPECT_NEAR(*t->Peso, peso, 1e-3);
        EXPECT_EQ(t->Nodi, std::to_string(e.m.GestioneNodi.getIdGlobale(r.Piano1, r.Filo1)) + "-" +
                               std::to_string(e.m.GestioneNodi.getIdGlobale(r.Piano2, r.Filo2)));
    }
    // The IPE named after no catalogue profile, as a catalogue shape.
    auto s = e.m.EditorTipologie.Tipologia(e.t.IPE);
    s.Forma = 'M';
    s.Nome = "IPE 999";
    e.m.EditorTipologie.Modifica(e.t.IPE, s);
    EXPECT_FALSE(PesoUnitarioTipoDistinta(*e.d, e.t.IPE));
    const auto righe = RigheDistintaAste(*e.d);
    const auto i = std::find_if(righe.begin(), righe.end(), [&](const auto& x) { return x.Tipo == e.t.IPE; });
    ASSERT_NE(i, righe.end());
    EXPECT_FALSE(i->Peso);
    EXPECT_NEAR(i->Luce, 477.5, 1e-3);
}

// The timber joints' steel from their stored layouts, against the hand sum
// of riferimenti/parti_unioni_legno.py: a beam's inserted plate with its
// support's side and a brace's group on outer plates, a dowelled joint
// whose plate's length past the member's end is not given, a shoe, a
// column foot's base plate designed again on its kept data and one that
// cannot be; a joint only listed and one kept without saying whether it
// was designed count nothing.
TEST(UdfDistintaAste, PartiInAcciaioDelleUnioniInLegno)
{
    namespace prg = udf::progettisti;
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "udf_distinta_legno";
    fs::remove_all(dir);
    TDistintaUnioniLegno r;
    std::string errore;
    ASSERT_TRUE(PartiUnioniLegnoDistinta(dir, r, errore)) << errore;
    EXPECT_EQ(r.Parti.Unioni, 0);
    EXPECT_TRUE(r.Parti.Piastre.empty() && r.Connettori.empty());
    using C = prg::TConnettoreLegno;
    const auto unione = [](C c, double d, double fuk, int perRiga, int file, double t1) {
        prg::TDatiUnioneLegno u;
        u.TipoUnione = 1;
        u.Connettore = c, u.d = d, u.fuk = fuk, u.PerRiga = perRiga, u.Righe = file, u.t1 = t1;
        u.AcciaioLegno = true, u.Piastra = prg::TPiastraLegno::Interna, u.SpessorePiastra = 10;
        return u;
    };
    std::vector<prg::TDatiUnioneLegno> v;
    auto a = unione(C::Bullone, 12, 800, 3, 2, 80);
    a.Identificativo = "Nodo P=1 F=2";
    a.Distanze.a1 = 84, a.Distanze.a2 = 48, a.Distanze.a3t = 84, a.E1Piastra = 30, a.E2Piastra = 25;
    a.DistanzaForza = 100, a.GolaSaldatura = 5;
    v.push_back(a);
    auto s = unione(C::Bullone, 12, 800, 2, 2, 100);
    s.LatoSupporto = true;
    s.Distanze.a1 = 60, s.Distanze.a2 = 48, s.E1Piastra = 30, s.E2Piastra = 25;
    v.push_back(s);
    auto c = unione(C::Bullone, 16, 800, 1, 2, 100);
    c.Controvento = 7, c.Piastra = prg::TPiastraLegno::DueEsterne, c.SpessorePiastra = 8;
    c.Distanze.a2 = 64, c.Distanze.a3t = 112, c.E1Piastra = 35, c.E2Piastra = 30, c.DistanzaForza = 150;
    v.push_back(c);
    auto b = unione(C::Spinotto, 16, 360, 1, 4, 60);
    b.Identificativo = "Nodo P=1 F=5";
    b.fyPiastra = 355;
    b.Distanze.a2 = 50, b.Distanze.a3t = 112, b.E1Piastra = 40, b.E2Piastra = 35, b.DistanzaForza = 60;
    v.push_back(b);
    // Only listed, with its support's side; kept without saying.
    auto elencata = a;
    elencata.Calcolata = false;
    v.push_back(elencata);
    v.push_back(s);
    auto vecchia = unione(C::Vite, 8, 600, 5, 5, 80);
    vecchia.DaVerificare = true;
    v.push_back(vecchia);
    prg::TDatiAppoggioLegno sc;
    sc.TipoUnione = 9, sc.Identificativo = "Nodo P=2 F=3";
    sc.Scarpa = true, sc.b = 120, sc.h = 240, sc.l = 100, sc.Leva = 80, sc.tPiastra = 8;
    sc.ConBulloni = true;
    sc.Bulloni = unione(C::Bullone, 12, 800, 2, 2, 120);
    sc.Bulloni.Piastra = prg::TPiastraLegno::DueEsterne, sc.Bulloni.SpessorePiastra = 8;
    sc.Bulloni.Distanze.a1 = 84, sc.Bulloni.Distanze.a3t = 84, sc.Bulloni.E1Piastra = 30;
    // The column foot of piastra_base_legno.py: 200 x 320 x 8, M12.
    prg::TDatiPiastraBaseLegno piede;
    piede.TipoUnione = 1;
    piede.b = 120, piede.h = 240, piede.tAnima = 8, piede.LAnima = 184;
    piede.Nc = 50000, piede.Nt = 10000, piede.V = 20000;
    piede.fck = 25, piede.Bs = 1500, piede.Ls = 1500, piede.hSupporto = 600;
    auto senzaCls = piede;
    senzaCls.fck = 0;
    ASSERT_EQ(prg::SalvaUnioniLegno(dir, v, {sc}, {{3, piede}, {0, senzaCls}, {4, piede}}), "");
    ASSERT_TRUE(PartiUnioniLegnoDistinta(dir, r, errore)) << errore;
    EXPECT_EQ(r.Parti.Unioni, 3);
    // Without the model the node's outline is not known: the first
    // joint's groups sharing its plate are a rectangle each, named so.
    const std::string perGruppi = std::string(" ") + TestoPiastraPerGruppi;
    const struct {
        std::string nome;
        const char* acciaio;
        double t;
        const char* dimensioni;
        int n;
        double peso;
    } piastre[] = {{"Piastra inserita" + perGruppi, "S275", 10, "382 x 98", 1, 2.938726},
                   {"Piastra inserita, lato del supporto" + perGruppi, "S275", 10, "120 x 98", 1, 0.923160},
                   {"Piastra esterna, gruppo del controvento" + perGruppi, "S275", 8, "297 x 124", 2, 2.3127984},
                   {"Piastra inserita", "S355", 10, "212 x 220", 1, 3.66124},
                   {"Ala della scarpa", "S275", 8, "228 x 240", 2, 3.436416},
                   {"Sede della scarpa", "S275", 8, "228 x 136", 1, 1.9473024},
                   {"Piastra d'attacco della scarpa", "S275", 8, "136 x 248", 1, 2.1181184},
                   {"Piastra di base", "S275", 8, "200 x 320", 1, 4.0192}};
    EXPECT_EQ(r.Parti.Piastre.size(), std::size(piastre));
    double totale = 0;
    for (const auto& x : piastre) {
        const auto i = std::find_if(r.Parti.Piastre.begin(), r.Parti.Piastre.end(), [&](const auto& y) {
            return y.Nome == x.nome && y.Acciaio == x.acciaio;
        });
        ASSERT_NE(i, r.Parti.Piastre.end()) << x.nome << " " << x.acciaio;
        EXPECT_EQ(i->Spessore, x.t) << x.nome;
        EXPECT_EQ(i->Dimensioni, x.dimensioni) << x.nome;
        EXPECT_EQ(i->Numero, x.n) << x.nome;
        EXPECT_NEAR(i->PesoUnitario, x.peso, 1e-6) << x.nome;
        totale += std::round(i->Peso() * 10) / 10;
    }
    EXPECT_NEAR(totale, 27.0, 1e-9);
    const struct {
        bool tirafondi;
        int d;
        double l;
        int n;
    } bulloni[] = {{false, 12, 160, 4}, {false, 12, 190, 6}, {false, 12, 240, 4}, {false, 16, 140, 2}, {true, 12, 230, 4}};
    ASSERT_EQ(r.Parti.Bulloni.size(), std::size(bulloni));
    for (std::size_t k = 0; k < std::size(bulloni); ++k) {
        const auto& y = r.Parti.Bulloni[k];
        EXPECT_EQ(y.Tirafondi, bulloni[k].tirafondi) << k;
        EXPECT_EQ(y.Classe, "8.8") << k;
        EXPECT_EQ(y.Diametro, bulloni[k].d) << k;
        EXPECT_EQ(y.Lunghezza, bulloni[k].l) << k;
        EXPECT_EQ(y.Numero, bulloni[k].n) << k;
    }
    // The plate's fillets on the steel face and the base plate's.
    ASSERT_EQ(r.Parti.Saldature.size(), 1u);
    EXPECT_EQ(r.Parti.Saldature[0].Gola, 5);
    EXPECT_NEAR(r.Parti.Saldature[0].Lunghezza, (196 + 368) / 1000.0, 1e-12);
    ASSERT_EQ(r.Connettori.size(), 1u);
    EXPECT_EQ(r.Connettori[0].Connettore, C::Spinotto);
    EXPECT_EQ(r.Connettori[0].d, 16);
    EXPECT_EQ(r.Connettori[0].Lunghezza, 130);
    EXPECT_EQ(r.Connettori[0].Numero, 4);
    // What is not weighed, each named by its joint.
    ASSERT_EQ(r.Parti.NonComputate.size(), 2u);
    EXPECT_EQ(r.Parti.NonComputate[0].rfind("Nodo P=1 F=2: piastra di base non riprogettabile sui dati salvati", 0), 0u)
        << r.Parti.NonComputate[0];
    EXPECT_EQ(r.Parti.NonComputate[1], "Nodo P=2 F=3: saldature della scarpa (non dimensionate dal progettista)");
    // B kept without where its force is taken, no model to take it from:
    // its plate's length is not known, and a bill without it would be
    // short. Refused by name, nothing half counted.
    v[3].DistanzaForza = -1;
    ASSERT_EQ(prg::SalvaUnioniLegno(dir, v, {sc}, {{3, piede}, {0, senzaCls}, {4, piede}}), "");
    EXPECT_FALSE(PartiUnioniLegnoDistinta(dir, r, errore));
    EXPECT_EQ(errore, "Nodo P=1 F=5: lunghezza della piastra inserita oltre l'estremo dell'asta non nota (distanza "
                      "della forza non data): progettare di nuovo l'unione sul modello");
    EXPECT_EQ(r.Parti.Unioni, 0);
    EXPECT_TRUE(r.Parti.Piastre.empty() && r.Parti.Bulloni.empty() && r.Connettori.empty());
    fs::remove_all(dir);
}

// The document: "Contabilità Acciaio-Legno", a table per storey with rows,
// its summary by type, the structure's table, the weights as printed.
TEST(UdfDistintaAste, Documento)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "udf_distinta";
    fs::remove_all(dir);
    fs::create_directories(dir);
    checkdata::ImpostaNomeFileTmp(dir / "Archivio.mvq");
    TEdificio e;
    e.d->NomeFileTmp = dir / "Archivio.mvq";
    // Two timber joints designed in the working folder: 2 x 3 bolts M12
    // timber to timber; 4 dowels d 16 through an inserted S355 plate, the
    // force taken 60 mm past the member's end (parti_unioni_legno.py).
    {
        namespace prg = udf::progettisti;
        prg::TDatiUnioneLegno u;
        u.TipoUnione = 1;
        u.d = 12, u.fuk = 800, u.PerRiga = 2, u.Righe = 3;
        prg::TDatiUnioneLegno b;
        b.TipoUnione = 1, b.Connettore = prg::TConnettoreLegno::Spinotto, b.d = 16, b.fuk = 360, b.Righe = 4;
        b.AcciaioLegno = true, b.Piastra = prg::TPiastraLegno::Interna, b.SpessorePiastra = 10, b.fyPiastra = 355;
        b.t1 = 60, b.Distanze.a2 = 50, b.Distanze.a3t = 112, b.E1Piastra = 40, b.E2Piastra = 35, b.DistanzaForza = 60;
        ASSERT_EQ(prg::SalvaUnioniLegno(dir, {u, b}), "");
    }
    drawings::quantities::TContabilita c;
    ASSERT_TRUE(DistintaAste(*e.d, c, false));
    const fs::path f = dir / "Archivio.mvq.Contabilita Acciaio-Legno.rtf";
    ASSERT_TRUE(fs::exists(f));
    std::ifstream in(f, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const auto doc = vantor::LeggiDocumentoRtf(ss.str());
    std::vector<std::vector<std::vector<std::string>>> tabelle;
    std::vector<std::string> paragrafi;
    const auto pulisci = [](std::string s) {
        s.erase(0, s.find_first_not_of(' '));
        s.erase(s.find_last_not_of(' ') + 1);
        return s;
    };
    for (const auto& b : doc.blocchi) {
        if (const auto* p = std::get_if<vantor::RtfParagrafo>(&b)) {
            std::string t;
            for (const auto& x : p->elementi)
                if (const auto* r = std::get_if<vantor::RtfRun>(&x))
                    t += r->testo;
            if (!t.empty())
                paragrafi.push_back(t);
        } else if (const auto* t = std::get_if<vantor::RtfTabella>(&b)) {
            auto& v = tabelle.emplace_back();
            for (const auto& r : t->righe) {
                auto& riga = v.emplace_back();
                for (const auto& cella : r.celle) {
                    std::string s;
                    for (const auto& run : cella.runs)
                        s += run.testo;
                    riga.push_back(pulisci(s));
                }
            }
        }
    }
    ASSERT_FALSE(paragrafi.empty());
    EXPECT_EQ(paragrafi.front(), TitoloDistintaAste);
    ASSERT_GE(paragrafi.size(), 6u);
    EXPECT_EQ(paragrafi[paragrafi.size() - 6], NotaDistintaAste);
    EXPECT_EQ(paragrafi[paragrafi.size() - 5], "Piastre delle unioni in legno");
    EXPECT_EQ(paragrafi[paragrafi.size() - 4], "Bulloni e tirafondi delle unioni in legno");
    EXPECT_EQ(paragrafi[paragrafi.size() - 3], "Spinotti e viti delle unioni in legno");
    EXPECT_EQ(paragrafi[paragrafi.size() - 2], NotaDistintaAsteUnioni);
    EXPECT_EQ(paragrafi.back(), drawings::quantities::NotaTotaliContabilita);
    EXPECT_NE(std::find(paragrafi.begin(), paragrafi.end(), "Totale Struttura"), paragrafi.end());
    // Storeys 2 and 3, the structure and the timber joints' plates, bolts
    // (M12 through 80 + 80 mm of timber, a washer 0.3 d on each face: 180
    // mm) and dowels, each with its total.
    using V = std::vector<std::string>;
    ASSERT_EQ(tabelle.size(), 6u);
    ASSERT_EQ(tabelle[3].size(), 3u);
    EXPECT_EQ(tabelle[3][1], (V{"Piastra inserita", "S355", "10", "212 x 220", "1", "3.66", "3.7"}));
    EXPECT_EQ(tabelle[3][2][6], "3.7");
    ASSERT_EQ(tabelle[4].size(), 3u);
    EXPECT_EQ(tabelle[4][1], (V{"Bulloni", "8.8", "M12", "180", "6"}));
    ASSERT_EQ(tabelle[5].size(), 3u);
    EXPECT_EQ(tabelle[5][1], (V{"Spinotti", "16", "360", "130", "4"}));
    EXPECT_EQ(tabelle[5][2][4], "4");
    const auto cerca = [](const std::vector<std::vector<std::string>>& t, const std::string& a, const std::string& b) {
        return std::find_if(t.begin(), t.end(), [&](const auto& r) {
            return r.size() == 7 && r[1].rfind(a, 0) == 0 && r[5] == b;
        });
    };
    const std::string he = std::to_string(e.t.HE), ipe = std::to_string(e.t.IPE);
    // Storey 3's summary: the IPE's line and the HE's run from below not
    // counted again; the structure: the HE 605.0 cm, 370.8 daN.
    const auto& s3 = tabelle[1];
    const auto r3 = cerca(s3, ipe + " (IPE 300)", "477.5");
    ASSERT_NE(r3, s3.end());
    EXPECT_EQ((*r3)[4], "42.2");
    EXPECT_EQ((*r3)[6], "201.7");
    const auto& tot = tabelle[2];
    const auto rh = cerca(tot, he + " (HE 200 B)", "605.0");
    ASSERT_NE(rh, tot.end());
    EXPECT_EQ((*rh)[6], "370.8");
    EXPECT_EQ(tot.front()[0], "");
    EXPECT_EQ(tot.front()[2], "");
    // The structure's total: 370.8 + 201.7 + 151.2 + 121.0 = 844.7 daN.
    EXPECT_EQ(tot.back()[6], "844.7");
    EXPECT_EQ(tot.back()[5], "1852.5");
    if (!std::getenv("MOVRA_TIENI_PROVE"))
        fs::remove_all(dir);
}

} // namespace udf_distinta
