// The joint processing with the module's designers on small frames built in
// code over the example building's materials (steel 1 S275, concrete 1
// C25/30) and its node of storey 0 on line 1 carrying plinth type 1
// (120 x 120 x 100 cm): a HEB 200 base, a fin plate of an IPE 300 on the
// HEB 200's flange and web, an end plate between two IPE 300 in line; the
// refusals that register nothing; the reopened joint; the designer record's
// fields each in a place of its own; the activation's rules; the batch
// design, side by side at a column node, and the saved file; the forces of
// either sign the record keeps, and a record stored before it kept them; a
// braced base designed as to its plate only, never "verificato"; fin plates
// on the two faces of a column's web; a beam on the head of a column, with
// a brace's gusset under it (designers/riferimenti/testa_controvento.py),
// and on a concrete wall's head (designers/riferimenti/testa_calcestruzzo.py);
// the butt-welded splices of two HEB 200 columns and of two IPE 300 beams
// (designers/riferimenti/saldatura_testa.py), a beam butt-welded on a
// column's flange or web and secondaries on a primary's web
// (designers/riferimenti/saldatura_appoggio.py); connecting ribs on a
// column's web and flange and on a primary's web
// (designers/riferimenti/nervatura_collegamento.py).
// Figures: riferimenti/elabora_unioni.py, for every check of the
// beam-to-column case riferimenti/unione_trave_colonna.py, for the signs
// designers/riferimenti/piastra_base_sollevamento.py and flangia_estesa.py,
// for the code in force designers/riferimenti/flangia_esistente_passi.py,
// for stored joints checked at assessment steps the same and
// designers/riferimenti/piastra_d_anima_esistente.py, for a steel node at
// the assessment's steps riferimenti/unioni_nodo_passi.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <array>
#include <filesystem>
#include <fstream>
#include <limits>
#include <iterator>
#include <map>
#include <memory>
#include <numbers>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "drawings/quantities/UContabilita.h"
#include "modules/udf/UDF_DistintaAste.h"
#include "modules/udf/UDF_Elaborazione.h"
#include "modules/udf/UDF_FileUnioni.h"
#include "modules/udf/UDF_SimboliUnioni.h"
#include "modules/udf/designers/UDF_Resistenze.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/RtfLettura.h"
#include "support/ControlloDxf.h"

using namespace udf;
namespace fs = std::filesystem;

namespace udf_elabora {

TUdf_Dati_DimenTipo Profilo(const char* nome, float h, float b, float tw, float tf, float r)
{
    TUdf_Dati_DimenTipo t;
    t.Forma = 'I', t.Mater = 2, t.NumMat = 1, t.Nome = nome, t.B = b / 10, t.H = h / 10;
    t.Prof.Forma = 2, t.Prof.Nome = nome, t.Prof.H = h, t.Prof.b = b, t.Prof.tw = tw, t.Prof.tf = tf, t.Prof.r = r;
    return t;
}

struct TDialoghi {
    vantor::TDialoghiScriptati* s;
    std::unique_ptr<vantor::Dialoghi> prima;
    TDialoghi()
    {
        auto d = std::make_unique<vantor::TDialoghiScriptati>();
        s = d.get();
        prima = vantor::InstallaDialoghi(std::move(d));
    }
    ~TDialoghi() { vantor::InstallaDialoghi(std::move(prima)); }
};

// Types 1 HEB 200, 2 IPE 300; plinth type 1.
struct TTelaio {
    nubrel::TInputMovra m;
    TUdf_Dati d;
    TTelaio()
    {
        nubrel::CreaEdificioEsempio(m);
        auto& acc = m.EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1);
        acc.Nome = "S275", acc.fk = 2750;
        m.EditorMateriali.Cls(1).Rck = 300;
        m.EditorMateriali.Cls(1).fck = 250;
        m.GestioneNodi.MutElem(0, 1).TipoPlinto = 1;
        d.InputMovra = &m;
        d.Tipi = {{}, Profilo("HEB 200", 200, 200, 9, 15, 18), Profilo("IPE 300", 300, 150, 7.1f, 10.7f, 15)};
        TUdf_Dati_DimenTipoPlinto p;
        p.Tipo = 1, p.Bx = 120, p.By = 120, p.H = 100, p.NumMatCls = 1, p.NumMatAcc = 1;
        // Plinth type 2, 20 x 20 cm, under the node of line 2: no room.
        TUdf_Dati_DimenTipoPlinto q = p;
        q.Bx = q.By = 20;
        d.TipiPlinti = {{}, p, q};
        m.GestioneNodi.MutElem(0, 2).TipoPlinto = 2;
        InstallaProgettisti(d);
    }
    int32_t Nodo(float x, float y, float z, int16_t filo = 0)
    {
        TUdf_Dati_Nodo n;
        n.x = x, n.Y = y, n.z = z, n.TipoF = 5, n.Piano = 0, n.Num_Filo = filo, n.Num_NodoGlo = filo;
        const int32_t k = d.AggiungiNodo(n);
        d.AzzeraUnioneNodo(k);
        return k;
    }
    int32_t Asta(int32_t i, int32_t f, int32_t tip, bool trave)
    {
        TUdf_Dati_Asta a;
        a.Noi = i, a.Nof = f, a.Tip = tip, a.ElemTrave = trave;
        return d.AggiungiAsta(a);
    }
    // A base node on plinth line 1 with its column up to 300 cm.
    int32_t Base()
    {
        const int32_t n = Nodo(0, 0, 0, 1);
        Asta(n, Nodo(0, 0, 300), 1, false);
        return n;
    }
    void Forze(TUdf_Dati_SelezElemento_Asta& e, float N, float T12, float T13, float M13)
    {
        for (auto* s : {&e.Soll.p, &e.Soll.n})
            s->N = N, s->T12 = T12, s->T13 = T13, s->M13 = M13;
    }
    bool CasoBase(int32_t n, TEnumUnioni k, float N, float V)
    {
        d.CercAsteNodo_ElaboraSollecitazioni(n, false);
        Forze(d.Selez.Pil.Elem[1], N, V, 0, 0);
        TCasoUnione c;
        c.NumElem = n, c.TipoUnione = k;
        return d.CalcolaCaso(c);
    }
};

TEST(UdfElabora, PiastraDiBaseProgettataERegistrata)
{
    TTelaio t;
    auto& d = t.d;
    const int32_t n = t.Base();
    TDialoghi dl;
    // 500 kN of compression (the solver's N negative), 100 kN of shear.
    ASSERT_TRUE(t.CasoBase(n, UNI_UdfTM_02, -50000, 10000));
    ASSERT_EQ(d.PrimaUnione(n), 0);
    const auto& u = d.Unione(d.Nodo(n).VetUnioni[0].Ind);
    EXPECT_EQ(u.EnumUnione, UNI_UdfTM_02);
    EXPECT_EQ(u.Pilastri[1].Num, 1);
    const auto& r = vantor::At(d.UnioniUdf, u.IndUnione).Dati;
    const auto p = r.Piastra();
    EXPECT_EQ(p.Larghezza, 300);
    EXPECT_EQ(p.Lunghezza, 400);
    EXPECT_EQ(p.Esterno, 10);
    EXPECT_EQ(p.Diametro, 20);
    ASSERT_EQ(p.Bulloni.size(), 4u);
    EXPECT_FLOAT_EQ(p.Bulloni[0][0], 50);
    EXPECT_FLOAT_EQ(p.Bulloni[3][0], 250);
    EXPECT_FLOAT_EQ(p.Bulloni[3][1], 350);
    EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::LarghezzaUtile), 120);
    EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::ProfonditaUtile), 120);
    EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::AltezzaPlinto), 100);
    EXPECT_EQ(r.Leggi<uint8_t>(TDatiUdfTM::CodiceCls), 4);
    EXPECT_EQ(r.Leggi<uint8_t>(TDatiUdfTM::CodiceAcciaio3), 1);
    EXPECT_TRUE(r.Designed());
    EXPECT_FLOAT_EQ(d.Asta(1).ConIn, 1.0f);
    EXPECT_TRUE(d.FlagModifiche);
    const int16_t gruppo = u.NumGruppo;

    // Reopened: the designer window asks a new calculation at 2 000 kN.
    const int32_t i = d.Nodo(n).VetUnioni[0].Ind;
    d.FinestraProgettistaTM = [](TDatiUdfTM& rec) {
        rec.Scrivi<float>(TDatiUdfTM::Inviluppo1, -200000);
        return true;
    };
    ASSERT_TRUE(CalcolaParticolare(d, i, false));
    EXPECT_EQ(vantor::At(d.UnioniUdf, d.Unione(i).IndUnione).Dati.Piastra().Esterno, 30);
    EXPECT_FLOAT_EQ(d.Asta(1).ConIn, 3.0f);
    EXPECT_NE(d.Unione(i).NumGruppo, gruppo);
    EXPECT_EQ(d.EsitoCaso.Testo(), "verificato");
    EXPECT_FALSE(d.EsitoCaso.Verifiche.empty());
    const int16_t nuovo = d.Unione(i).NumGruppo;
    // Accepted without a new calculation: its group stays.
    d.FinestraProgettistaTM = [](TDatiUdfTM&) { return false; };
    ASSERT_TRUE(CalcolaParticolare(d, i, false));
    EXPECT_EQ(d.Unione(i).NumGruppo, nuovo);
    // A new calculation that fails leaves the stored joint as it was.
    d.FinestraProgettistaTM = [](TDatiUdfTM& rec) {
        rec.Scrivi<float>(TDatiUdfTM::Inviluppo1, -500000);
        return true;
    };
    EXPECT_FALSE(CalcolaParticolare(d, i, false));
    EXPECT_EQ(vantor::At(d.UnioniUdf, d.Unione(i).IndUnione).Dati.Piastra().Esterno, 30);
    EXPECT_FLOAT_EQ(d.Asta(1).ConIn, 3.0f);
    EXPECT_TRUE(dl.s->HaMostrato("Nessuno spessore della piastra di base verifica l'unione"));
    EXPECT_EQ(d.EsitoCaso.Testo(), "non verificato: Nessuno spessore della piastra di base verifica l'unione");
}

// The same base plate on the C25/30 of an existing building in an
// assessment, 600 kN: the tests' mean over FC in place of fck, γc and αcc
// kept (riferimenti/piastra_base_cls_esistente.py): at LC1 (fcm 15 N/mm²,
// FC 1.35) fjd 12.59 and the plate 12 mm (NRd 615.4 kN), at LC3 (fcm 30,
// FC 1) 10 mm holding 934.9 kN, against the 836.1 kN of C25/30.
TEST(UdfElabora, PiastraDiBaseSuCalcestruzzoEsistente)
{
    const struct {
        const char* nome;
        nubrel::TTipoCalcoloIndicatore intervento;
        float fcm, FC;
        float fck;
        int spessore;
        double NRd;
    } casi[] = {{"progetto", nubrel::TTipoCalcoloIndicatore::Progetto, 150, 1.35f, 250, 10, 836140.0},
                {"LC1", nubrel::TTipoCalcoloIndicatore::Vulnerabilita, 150, 1.35f, 111.111f, 12, 615400.0},
                {"LC3", nubrel::TTipoCalcoloIndicatore::Vulnerabilita, 300, 1.0f, 300, 10, 934914.0}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        TTelaio t;
        auto& d = t.d;
        t.m.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& g) { g.Codici.TipoIntervento = c.intervento; });
        t.m.ModificaMateriali([&](vantor2::TEditorMaterialiDialog& e) {
            e.setMaterialeEsistente(vantor2::TTipoMateriale::Cls, 1, {true, c.FC, c.fcm});
        });
        const int32_t n = t.Base();
        TDialoghi dl;
        ASSERT_TRUE(t.CasoBase(n, UNI_UdfTM_02, -60000, 10000));
        const auto& r = vantor::At(d.UnioniUdf, d.Unione(d.Nodo(n).VetUnioni[0].Ind).IndUnione).Dati;
        EXPECT_NEAR(r.Leggi<float>(TDatiUdfTM::ClsValore2), c.fck, 5e-3);
        // The class entered still names the concrete.
        EXPECT_EQ(r.Leggi<uint8_t>(TDatiUdfTM::CodiceCls), 4);
        EXPECT_EQ(r.Piastra().Esterno, c.spessore);
        const auto& e = d.EsitoCaso;
        ASSERT_FALSE(e.Verifiche.empty());
        EXPECT_EQ(e.Verifiche[0].Nome, "Compressione sul calcestruzzo");
        EXPECT_NEAR(e.Verifiche[0].Sollecitazione, 600000.0, 0.5);
        EXPECT_NEAR(e.Verifiche[0].Resistenza, c.NRd, 5.0);
        EXPECT_EQ(e.Testo(), "verificato");
    }
}

// A stored joint's report comes from its designer run again on
// its record; a record that does not come out as it was stored (its plate
// made thinner by hand) writes nothing and says why.
TEST(UdfElabora, RelazioneDiUnaUnioneSalvata)
{
    TTelaio t;
    auto& d = t.d;
    const int32_t n = t.Base();
    TDialoghi dl;
    ASSERT_TRUE(t.CasoBase(n, UNI_UdfTM_02, -50000, 10000));
    const auto esito = d.EsitoCaso;
    const auto& rec = vantor::At(d.UnioniUdf, d.Unione(d.Nodo(n).VetUnioni[0].Ind).IndUnione).Dati;
    TEsitoUnione e;
    std::string motivo;
    ASSERT_TRUE(RiprogettaUnioneTM(rec, e, motivo)) << motivo;
    ASSERT_EQ(e.Verifiche.size(), esito.Verifiche.size());
    for (std::size_t i = 0; i < e.Verifiche.size(); ++i) {
        EXPECT_EQ(e.Verifiche[i].Nome, esito.Verifiche[i].Nome);
        EXPECT_DOUBLE_EQ(e.Verifiche[i].Sollecitazione, esito.Verifiche[i].Sollecitazione);
        EXPECT_DOUBLE_EQ(e.Verifiche[i].Resistenza, esito.Verifiche[i].Resistenza);
    }
    EXPECT_EQ(e.Testo(), "verificato");
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "udf_relazione_salvata";
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::vector<fs::path> fogli;
    // The sheet is the window's test's (through the DXF check there).
    ASSERT_TRUE(DocumentiUnioneTM(rec, dir / "base.rtf", {}, fogli, motivo)) << motivo;
    EXPECT_TRUE(fogli.empty());
    {
        std::ifstream in(dir / "base.rtf", std::ios::binary);
        const std::string txt{std::istreambuf_iterator<char>(in), {}};
        EXPECT_NE(txt.find("Piastra di base su calcestruzzo"), std::string::npos);
    }
    auto r = rec;
    auto p = r.Piastra();
    p.Esterno = 5;
    r.SetPiastra(p);
    EXPECT_FALSE(DocumentiUnioneTM(r, dir / "alterata.rtf", dir / "alterata", fogli, motivo));
    EXPECT_EQ(motivo, "l'unione salvata non corrisponde al progetto ripetuto sui suoi dati: va ricalcolata");
    EXPECT_FALSE(fs::exists(dir / "alterata.rtf"));
    EXPECT_TRUE(fogli.empty());
    EXPECT_FALSE(RiprogettaUnioneTM(r, e, motivo));
}

TEST(UdfElabora, UnioneRifiutataNonRegistraNulla)
{
    const struct {
        float N;
        int16_t filo;
        const char* messaggio;
    } casi[] = {{-500000, 1, "Nessuno spessore della piastra di base verifica l'unione"},
                {10000, 1, "Colonna in trazione"},
                {-50000, 2, "Unione non Applicabile - Spazio necessario per la piastra non disponibile"}};
    for (const auto& c : casi) {
        TTelaio t;
        auto& d = t.d;
        const int32_t n = t.Nodo(0, 0, 0, c.filo);
        t.Asta(n, t.Nodo(0, 0, 300), 1, false);
        TDialoghi dl;
        EXPECT_FALSE(t.CasoBase(n, UNI_UdfTM_02, c.N, 0)) << c.messaggio;
        EXPECT_EQ(d.PrimaUnione(n), -1) << c.messaggio;
        EXPECT_TRUE(d.Unioni.empty()) << c.messaggio;
        EXPECT_TRUE(d.UnioniUdf.empty()) << c.messaggio;
        EXPECT_FLOAT_EQ(d.Asta(1).ConIn, 0) << c.messaggio;
        EXPECT_TRUE(dl.s->HaMostrato(c.messaggio)) << c.messaggio;
        EXPECT_EQ(d.EsitoCaso.Testo().rfind(std::string("non verificato: ") + c.messaggio, 0), 0u) << c.messaggio;
        EXPECT_FALSE(d.EsitoCaso.Verificato);
    }
    // The steel kinds without a designer of ours: refused by name, never
    // verified, nothing registered.
    TTelaio t;
    const int32_t n = t.Base();
    TDialoghi dl;
    std::vector<TEnumUnioni> senza;
    for (int i = UNI_UdfTM_01; i <= UNI_UdfCE_08; ++i)
        if (!KindProgettato(static_cast<TEnumUnioni>(i)))
            senza.push_back(static_cast<TEnumUnioni>(i));
    ASSERT_FALSE(senza.empty());
    for (TEnumUnioni k : senza) {
        EXPECT_FALSE(KindProgettato(k)) << k;
        EXPECT_FALSE(t.CasoBase(n, k, -50000, 0)) << k;
        EXPECT_TRUE(dl.s->HaMostrato("Nessun progettista per l'unione \"" + TUdf_Dati::DescrizioneUnione(k) +
                                     "\": l'unione non è progettata"))
            << k;
        EXPECT_FALSE(t.d.EsitoCaso.Verificato) << k;
        EXPECT_TRUE(t.d.Unioni.empty()) << k;
        EXPECT_TRUE(t.d.UnioniUdf.empty()) << k;
    }
    // The butt-welded splices where one column alone meets the node.
    for (const auto& [k, testo] :
         {std::pair{UNI_UdfCE_01, "Giunto saldato di testa: servono le due colonne al nodo"},
          std::pair{UNI_UdfCE_02, "Giunto saldato di testa: servono le due travi in linea al nodo"},
          std::pair{UNI_UdfCE_03, "Giunto saldato di testa su trave: servono la trave secondaria e la principale al nodo"},
          std::pair{UNI_UdfCE_04, "Giunto saldato di testa su colonna: servono la colonna e la trave al nodo"},
          std::pair{UNI_UdfCE_05, "Arcareccio sovrapposto alla travatura: serve l'arcareccio al nodo"},
          std::pair{UNI_UdfCE_06, "Arcareccio sovrapposto: servono l'arcareccio e la trave d'appoggio al nodo"},
          std::pair{UNI_UdfCE_07, "Arcareccio sovrapposto alla travatura: serve l'arcareccio al nodo"},
          std::pair{UNI_UdfCE_08, "Arcareccio sovrapposto: servono l'arcareccio e la trave d'appoggio al nodo"}}) {
        EXPECT_TRUE(KindProgettato(k)) << k;
        EXPECT_FALSE(t.CasoBase(n, k, -50000, 0)) << k;
        EXPECT_TRUE(dl.s->HaMostrato(testo)) << k;
        EXPECT_FALSE(t.d.EsitoCaso.Verificato) << k;
        EXPECT_TRUE(t.d.Unioni.empty()) << k;
        EXPECT_TRUE(t.d.UnioniUce.empty()) << k;
    }
    // A column head, bare or with a brace, where no beam meets the node.
    for (TEnumUnioni k : {UNI_UdfTM_14, UNI_UdfTM_15}) {
        EXPECT_FALSE(t.CasoBase(n, k, -50000, 0)) << k;
        EXPECT_TRUE(dl.s->HaMostrato("Testa di colonna: servono la colonna e la trave al nodo")) << k;
        EXPECT_TRUE(t.d.Unioni.empty()) << k;
    }
    // The columns' flange splice where one column alone meets the node.
    EXPECT_FALSE(t.CasoBase(n, UNI_UdfTM_04, -50000, 0));
    EXPECT_TRUE(dl.s->HaMostrato("Giunto flangiato: servono le due colonne al nodo"));
    EXPECT_TRUE(t.d.Unioni.empty());
}

TEST(UdfElabora, PiastraDAnimaSuAlaESuAnima)
{
    // The column's axis at 90: a beam along y meets its flange (28), one
    // along x its web (29); 150 kN of shear each.
    for (const auto& [k, x, y, concio] :
         {std::tuple{UNI_UdfTM_28, 0.0f, 500.0f, 11.0f}, std::tuple{UNI_UdfTM_29, 500.0f, 0.0f, 1.45f}}) {
        TTelaio t;
        auto& d = t.d;
        const int32_t n = t.Nodo(0, 0, 300);
        t.Asta(t.Nodo(0, 0, 0), n, 1, false);
        const int32_t b = t.Asta(n, t.Nodo(x, y, 300), 2, true);
        d.CercAsteNodo_ElaboraSollecitazioni(n, false);
        t.Forze(d.Selez.Trv.Elem[1], 0, 0, 15000, 0);
        TDialoghi dl;
        TCasoUnione c;
        c.NumElem = n, c.TipoUnione = k, c.Direzione = 1, c.AstaPri1 = 1;
        ASSERT_TRUE(d.CalcolaCaso(c)) << static_cast<int>(k);
        const auto& u = d.Unione(d.Nodo(n).VetUnioni[1].Ind);
        EXPECT_EQ(u.EnumUnione, k);
        const auto& r = vantor::At(d.UnioniUdf, u.IndUnione).Dati;
        EXPECT_EQ(r.Leggi<uint8_t>(TDatiUdfTM::NumBulloni), 3);
        EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::Larghezza), 220);
        EXPECT_NEAR(d.Asta(b).ConIn, concio, 1e-5) << static_cast<int>(k);
    }
}

// A fin plate takes no moment: a beam that brings the column's flange
// 60 kN·m (the fin plate with the flanges' cover plates, 30, is admitted
// whatever the moment) is refused by name, nothing registered; 0.1 kN·m,
// what the admission takes as none, is designed.
TEST(UdfElabora, PiastraDAnimaNonPortaMomento)
{
    for (const auto& [k, M, ok] : {std::tuple{UNI_UdfTM_30, 600000.0f, false}, std::tuple{UNI_UdfTM_28, 600000.0f, false},
                                   std::tuple{UNI_UdfTM_30, 1000.0f, true}}) {
        TTelaio t;
        auto& d = t.d;
        const int32_t n = t.Nodo(0, 0, 300);
        t.Asta(t.Nodo(0, 0, 0), n, 1, false);
        const int32_t b = t.Asta(n, t.Nodo(0, 500, 300), 2, true);
        d.CercAsteNodo_ElaboraSollecitazioni(n, false);
        t.Forze(d.Selez.Trv.Elem[1], 0, 0, 10000, M);
        TDialoghi dl;
        TCasoUnione c;
        c.NumElem = n, c.TipoUnione = k, c.Direzione = 1, c.AstaPri1 = 1;
        EXPECT_EQ(d.CalcolaCaso(c), ok) << k;
        if (ok)
            continue;
        const std::string testo = "Piastra d'anima: la trave porta all'unione un momento di 60,00 kNm, che la piastra "
                                  "non trasmette (coprigiunti delle ali non progettati)";
        EXPECT_EQ(d.EsitoCaso.Motivo, testo) << k;
        EXPECT_TRUE(dl.s->HaMostrato(testo)) << k;
        EXPECT_TRUE(d.Unioni.empty()) << k;
        EXPECT_TRUE(d.UnioniUdf.empty()) << k;
        EXPECT_FLOAT_EQ(d.Asta(b).ConIn, 0) << k;
    }
}

// One fin plate on the column's web for the two beams of either side
// (kind 29): 50 kN on one, 150 kN on the other. Each beam's forces reach the
// design: 3 bolts, 220 high (riferimenti/unione_trave_colonna.py; the first
// beam's alone took 2 bolts, 150 high), and the column's web behind takes
// both. Beams of different sections are refused.
TEST(UdfElabora, PiastraDAnimaPerDueTravi)
{
    for (const int16_t tip2 : {2, 1}) {
        TTelaio t;
        auto& d = t.d;
        const int32_t n = t.Nodo(0, 0, 300);
        t.Asta(t.Nodo(0, 0, 0), n, 1, false);
        t.Asta(n, t.Nodo(500, 0, 300), 2, true);
        t.Asta(t.Nodo(-500, 0, 300), n, tip2, true);
        d.CercAsteNodo_ElaboraSollecitazioni(n, false);
        ASSERT_EQ(d.Selez.Trv.Num, 2);
        t.Forze(d.Selez.Trv.Elem[1], 0, 0, 5000, 0);
        t.Forze(d.Selez.Trv.Elem[2], 0, 0, 15000, 0);
        TDialoghi dl;
        TCasoUnione c;
        c.NumElem = n, c.TipoUnione = UNI_UdfTM_29, c.Direzione = 1, c.AstaPri1 = 1, c.AstaPri2 = 2;
        if (tip2 != 2) {
            EXPECT_FALSE(d.CalcolaCaso(c));
            EXPECT_TRUE(dl.s->HaMostrato("Travi di sezione diversa ai due lati"));
            EXPECT_TRUE(d.Unioni.empty());
            continue;
        }
        ASSERT_TRUE(d.CalcolaCaso(c)) << d.EsitoCaso.Testo();
        const auto& u = d.Unione(d.Nodo(n).VetUnioni[1].Ind);
        const auto& r = vantor::At(d.UnioniUdf, u.IndUnione).Dati;
        EXPECT_EQ(r.Leggi<uint8_t>(TDatiUdfTM::NumBulloni), 3);
        EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::Larghezza), 220);
        EXPECT_EQ(u.Travi[2].Num, 3);
        // The column's web behind the plate takes both beams.
        const auto& v = d.EsitoCaso.Verifiche;
        const auto w = std::find_if(v.begin(), v.end(),
                                    [](const auto& x) { return x.Nome == "Taglio locale dell'anima di supporto"; });
        ASSERT_NE(w, v.end());
        EXPECT_NEAR(w->Sollecitazione, 300000.0, 1e-6);
        EXPECT_NEAR(w->Resistenza, 598794.7, 0.5);
    }
}

// Two beams on the two faces of the column's web, each on a fin plate of
// its own (kind 29 for one beam): the web behind each plate takes the
// other beam's shear too. 50 kN against 400 kN: the 50 kN plate needs 3
// bolts, not the 2 its own shear takes (riferimenti/unione_trave_colonna.py).
TEST(UdfElabora, PiastreDAnimaSuiDueLatiDellAnima)
{
    const struct {
        float V1, V2;
        int32_t lato;
        int bulloni;
        double taglio, resistenza;
    } casi[] = {{5000, 40000, 1, 3, 450000, 598794.7},
                {5000, 15000, 1, 2, 200000, 408269.1},
                {5000, 15000, 2, 3, 200000, 598794.7}};
    for (const auto& c : casi) {
        TTelaio t;
        auto& d = t.d;
        const int32_t n = t.Nodo(0, 0, 300);
        t.Asta(t.Nodo(0, 0, 0), n, 1, false);
        t.Asta(n, t.Nodo(500, 0, 300), 2, true);
        t.Asta(t.Nodo(-500, 0, 300), n, 2, true);
        d.CercAsteNodo_ElaboraSollecitazioni(n, false);
        t.Forze(d.Selez.Trv.Elem[1], 0, 0, c.V1, 0);
        t.Forze(d.Selez.Trv.Elem[2], 0, 0, c.V2, 0);
        TDialoghi dl;
        TCasoUnione k;
        k.NumElem = n, k.TipoUnione = UNI_UdfTM_29, k.Direzione = 1, k.AstaPri1 = c.lato;
        ASSERT_TRUE(d.CalcolaCaso(k)) << d.EsitoCaso.Testo();
        const auto& u = d.Unione(d.Nodo(n).VetUnioni[1].Ind);
        EXPECT_EQ(vantor::At(d.UnioniUdf, u.IndUnione).Dati.Leggi<uint8_t>(TDatiUdfTM::NumBulloni), c.bulloni);
        const auto& v = d.EsitoCaso.Verifiche;
        const auto w = std::find_if(v.begin(), v.end(),
                                    [](const auto& x) { return x.Nome == "Taglio locale dell'anima di supporto"; });
        ASSERT_NE(w, v.end());
        EXPECT_NEAR(w->Sollecitazione, c.taglio, 1e-6) << c.V2;
        EXPECT_NEAR(w->Resistenza, c.resistenza, 0.5) << c.V2;
        // Reopened, the other beam's shear is still taken.
        ASSERT_TRUE(CalcolaParticolare(d, d.Nodo(n).VetUnioni[1].Ind, false));
        const auto& v2 = d.EsitoCaso.Verifiche;
        const auto w2 = std::find_if(v2.begin(), v2.end(),
                                     [](const auto& x) { return x.Nome == "Taglio locale dell'anima di supporto"; });
        ASSERT_NE(w2, v2.end());
        EXPECT_NEAR(w2->Sollecitazione, c.taglio, 1e-6) << c.V2;
    }
    // The batch run takes the kind for the web's first face, which joins
    // both faces: one plate for the two beams, never the other beam left
    // without a joint and unreported; 400 kN on it fails.
    for (const float V2 : {15000.0f, 40000.0f}) {
        TTelaio t;
        const int32_t n = t.Nodo(0, 0, 300);
        t.Asta(t.Nodo(0, 0, 0), n, 1, false);
        const int32_t b1 = t.Asta(n, t.Nodo(500, 0, 300), 2, true);
        const int32_t b2 = t.Asta(t.Nodo(-500, 0, 300), n, 2, true);
        for (auto* q : {&t.d.Asta(b1).NiSoll.p, &t.d.Asta(b1).NiSoll.n})
            q->T13 = 5000;
        for (auto* q : {&t.d.Asta(b2).NfSoll.p, &t.d.Asta(b2).NfSoll.n})
            q->T13 = V2;
        t.d.Nodo(n).NodoPoss = true;
        TDialoghi dl;
        const auto e = UDF_Elaborazione(t.d);
        if (V2 > 20000) {
            EXPECT_EQ(e.Progettati, 0);
            EXPECT_EQ(e.Rifiutati, 1);
            ASSERT_EQ(e.Messaggi.size(), 1u);
            EXPECT_NE(e.Messaggi[0].find(": non verificato: Nessun numero di bulloni verifica l'unione"),
                      std::string::npos);
            EXPECT_TRUE(t.d.Unioni.empty());
            continue;
        }
        EXPECT_EQ(e.Progettati, 1);
        EXPECT_TRUE(e.Messaggi.empty());
        ASSERT_EQ(t.d.Unioni.size(), 1u);
        const auto& u = t.d.Unioni[0];
        EXPECT_EQ(u.EnumUnione, UNI_UdfTM_29);
        EXPECT_EQ(std::min(u.Travi[1].Num, u.Travi[2].Num), b1);
        EXPECT_EQ(std::max(u.Travi[1].Num, u.Travi[2].Num), b2);
        EXPECT_EQ(vantor::At(t.d.UnioniUdf, u.IndUnione).Dati.Leggi<uint8_t>(TDatiUdfTM::NumBulloni), 3);
    }
}

// The beam-to-column joint of an IPE 300 on the HEB 200's flange with the
// beam's end forces as the case hands them over: every check the designer
// makes, demand and resistance, against riferimenti/unione_trave_colonna.py;
// the axial force of the beam goes through the bolts, the plate and the
// welds; one the three bolts cannot take leaves the joint "non verificato"
// with the designer's reason and nothing registered.
TEST(UdfElabora, TraveSuColonnaOgniVerificaDelCaso)
{
    struct TAttesa {
        const char* nome;
        double sollecitazione, resistenza;
    };
    const std::vector<TAttesa> conN = {{"Taglio dei bulloni", 80878.5, 94080.0},
                                       {"Rifollamento della piastra", 0.7759, 1},
                                       {"Rifollamento dell'anima della trave", 0.9964, 1},
                                       {"Taglio della piastra, sezione lorda", 150000, 332663.7},
                                       {"Taglio della piastra, sezione netta", 150000, 305857.1},
                                       {"Sforzo normale della piastra", 30000, 476784.0},
                                       {"Instabilità della piastra compressa", 30000, 517308.6},
                                       {"Saldature a cordone d'angolo (per mm)", 632.75, 1168.29}};
    const struct {
        float N;
        bool verificato;
        std::size_t verifiche;
        const char* testo;
    } casi[] = {{0, true, 6, "verificato"},
                {3000, true, 8, "verificato"},
                {-3000, true, 8, "verificato"},
                {6000, false, 8, "non verificato: Nessun numero di bulloni verifica l'unione"}};
    for (const auto& c : casi) {
        TTelaio t;
        auto& d = t.d;
        const int32_t n = t.Nodo(0, 0, 300);
        t.Asta(t.Nodo(0, 0, 0), n, 1, false);
        const int32_t b = t.Asta(n, t.Nodo(0, 500, 300), 2, true);
        d.CercAsteNodo_ElaboraSollecitazioni(n, false);
        t.Forze(d.Selez.Trv.Elem[1], c.N, 0, 15000, 0);
        TDialoghi dl;
        TCasoUnione k;
        k.NumElem = n, k.TipoUnione = UNI_UdfTM_28, k.Direzione = 1, k.AstaPri1 = 1;
        EXPECT_EQ(d.CalcolaCaso(k), c.verificato) << c.N;
        const auto& e = d.EsitoCaso;
        EXPECT_EQ(e.Verificato, c.verificato) << c.N;
        EXPECT_EQ(e.Testo(), c.testo) << c.N;
        ASSERT_EQ(e.Verifiche.size(), c.verifiche) << c.N;
        if (c.N == 0) {
            EXPECT_NEAR(e.Verifiche[2].Sollecitazione, 0.8826, 5e-5);
        } else if (c.verificato) {
            for (std::size_t i = 0; i < conN.size(); ++i) {
                EXPECT_EQ(e.Verifiche[i].Nome, conN[i].nome);
                const double tol = conN[i].resistenza == 1 ? 5e-5 : 0.05;
                EXPECT_NEAR(e.Verifiche[i].Sollecitazione, conN[i].sollecitazione, tol) << conN[i].nome;
                EXPECT_NEAR(e.Verifiche[i].Resistenza, conN[i].resistenza, 0.05) << conN[i].nome;
                EXPECT_TRUE(e.Verifiche[i].Soddisfatta) << conN[i].nome;
            }
        } else {
            EXPECT_NEAR(e.Verifiche[2].Sollecitazione, 1.1150, 5e-5);
            EXPECT_FALSE(e.Verifiche[2].Soddisfatta);
            EXPECT_TRUE(dl.s->HaMostrato("Nessun numero di bulloni verifica l'unione"));
        }
        if (c.verificato) {
            ASSERT_GE(d.Nodo(n).VetUnioni[1].Ind, 0) << c.N;
            EXPECT_EQ(vantor::At(d.UnioniUdf, d.Unione(d.Nodo(n).VetUnioni[1].Ind).IndUnione)
                          .Dati.Leggi<uint8_t>(TDatiUdfTM::NumBulloni),
                      3);
        } else {
            EXPECT_TRUE(d.Unioni.empty());
            EXPECT_TRUE(d.UnioniUdf.empty());
            EXPECT_FLOAT_EQ(d.Asta(b).ConIn, 0);
        }
    }
}

// The same fin plate on the S275 of an existing building (fym 300 N/mm²
// from tests) in an assessment: at LC3 (FC 1) the grade's 275 stays, the
// joint as designed new; at LC1 (FC 1.35) fy 222.2 and the grade's fu 360
// that goes with it: the top bolt's bearing on the beam's web 1.0543 with
// the three bolts the web takes, not designed at 150 kN, 0.8434 at 120 kN;
// the bolts keep their class's shear resistance
// (riferimenti/unione_acciaio_esistente.py).
TEST(UdfElabora, PiastraDAnimaSuAcciaioEsistente)
{
    const struct {
        const char* nome;
        nubrel::TTipoCalcoloIndicatore intervento;
        float FC, T13;
        float sigma;
        bool verificato;
        double anima;
    } casi[] = {{"progetto", nubrel::TTipoCalcoloIndicatore::Progetto, 1.35f, 15000, 2750, true, 0.8826},
                {"LC3", nubrel::TTipoCalcoloIndicatore::Vulnerabilita, 1.0f, 15000, 2750, true, 0.8826},
                {"LC1", nubrel::TTipoCalcoloIndicatore::Vulnerabilita, 1.35f, 15000, 2222.22f, false, 1.0543},
                {"LC1 120 kN", nubrel::TTipoCalcoloIndicatore::Vulnerabilita, 1.35f, 12000, 2222.22f, true, 0.8434}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        TTelaio t;
        auto& d = t.d;
        t.m.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& g) { g.Codici.TipoIntervento = c.intervento; });
        t.m.ModificaMateriali([&](vantor2::TEditorMaterialiDialog& e) {
            e.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1).fk2 = 4300;
            e.setMaterialeEsistente(vantor2::TTipoMateriale::AcciaioCarpenteria, 1, {true, c.FC, 3000});
        });
        EXPECT_NEAR(d.LeggeSigmaAcciaioCarp(1), c.sigma, 0.01);
        // The welded family's record reads the same steel, fu with it.
        const auto ce = d.Converti_Materiale_In_TAcciaio(1);
        EXPECT_NEAR(ce.fy, c.sigma / 10, 1e-3);
        EXPECT_NEAR(ce.fu, c.sigma < 2750 ? 360.0 : 430.0, 1e-3);
        const int32_t n = t.Nodo(0, 0, 300);
        t.Asta(t.Nodo(0, 0, 0), n, 1, false);
        t.Asta(n, t.Nodo(0, 500, 300), 2, true);
        d.CercAsteNodo_ElaboraSollecitazioni(n, false);
        t.Forze(d.Selez.Trv.Elem[1], 0, 0, c.T13, 0);
        TDialoghi dl;
        TCasoUnione k;
        k.NumElem = n, k.TipoUnione = UNI_UdfTM_28, k.Direzione = 1, k.AstaPri1 = 1;
        EXPECT_EQ(d.CalcolaCaso(k), c.verificato);
        const auto& e = d.EsitoCaso;
        ASSERT_EQ(e.Verifiche.size(), 6u);
        EXPECT_EQ(e.Verifiche[0].Nome, "Taglio dei bulloni");
        EXPECT_NEAR(e.Verifiche[0].Resistenza, 94080.0, 0.05);
        EXPECT_EQ(e.Verifiche[2].Nome, "Rifollamento dell'anima della trave");
        EXPECT_NEAR(e.Verifiche[2].Sollecitazione, c.anima, 5e-5);
        EXPECT_EQ(e.Verificato, c.verificato);
        if (c.verificato) {
            ASSERT_GE(d.Nodo(n).VetUnioni[1].Ind, 0);
            const auto& r = vantor::At(d.UnioniUdf, d.Unione(d.Nodo(n).VetUnioni[1].Ind).IndUnione).Dati;
            EXPECT_EQ(r.Leggi<uint8_t>(TDatiUdfTM::NumBulloni), 3);
            EXPECT_NEAR(r.Leggi<float>(TDatiUdfTM::Sigma1), c.sigma, 0.01);
        } else {
            EXPECT_TRUE(d.UnioniUdf.empty());
        }
    }
}

// An IPE 300's extended end plate on the column's flange (kind 10;
// designers/riferimenti/flangia_ala_colonna.py), 100 kN: on the HEB 200
// at 80 kN·m the 15 mm plate holds (MRd 93.045), the beam's end 10 + 1.5
// cm from the node; on a HEA 200 at 60 kN·m its flange governs (62.552),
// at 80 kN·m no plate holds: refused by the designer's text, nothing
// registered.
TEST(UdfElabora, FlangiaSullAlaDellaColonna)
{
    const struct {
        int16_t colonna;
        float M;
        bool verificato;
        double MRd;
        float concio;
    } casi[] = {{1, 800000, true, 93.045, 11.5f}, {3, 600000, true, 62.552, 11.0f}, {3, 800000, false, 0, 0}};
    for (const auto& k : casi) {
        TTelaio t;
        auto& d = t.d;
        d.Tipi.push_back(Profilo("HEA 200", 190, 200, 6.5f, 10, 18));
        const int32_t n = t.Nodo(0, 0, 300);
        t.Asta(t.Nodo(0, 0, 0), n, k.colonna, false);
        const int32_t b = t.Asta(n, t.Nodo(0, 500, 300), 2, true);
        d.CercAsteNodo_ElaboraSollecitazioni(n, false);
        t.Forze(d.Selez.Trv.Elem[1], 0, 0, 10000, k.M);
        TDialoghi dl;
        TCasoUnione c;
        c.NumElem = n, c.TipoUnione = UNI_UdfTM_10, c.Direzione = 1, c.AstaPri1 = 1;
        EXPECT_EQ(d.CalcolaCaso(c), k.verificato) << k.M;
        const auto& v = d.EsitoCaso.Verifiche;
        ASSERT_EQ(v.size(), 5u) << k.M;
        EXPECT_EQ(v[3].Nome, "Rifollamento dell'ala della colonna");
        if (!k.verificato) {
            EXPECT_EQ(d.EsitoCaso.Testo(), std::string("non verificato: Nessuno spessore della flangia verifica l'unione"));
            EXPECT_TRUE(dl.s->HaMostrato("Nessuno spessore della flangia verifica l'unione"));
            EXPECT_TRUE(d.Unioni.empty());
            EXPECT_TRUE(d.UnioniUdf.empty());
            EXPECT_FLOAT_EQ(d.Asta(b).ConIn, 0);
            continue;
        }
        EXPECT_TRUE(d.EsitoCaso.Verificato);
        EXPECT_NEAR(v[0].Resistenza / 1e6, k.MRd, 5e-4) << k.M;
        const auto& u = d.Unione(d.Nodo(n).VetUnioni[1].Ind);
        EXPECT_EQ(u.EnumUnione, UNI_UdfTM_10);
        EXPECT_EQ(vantor::At(d.UnioniUdf, u.IndUnione).Dati.Leggi<int32_t>(TDatiUdfTM::Risultato24756), 15);
        EXPECT_FLOAT_EQ(d.Asta(b).ConIn, k.concio);
    }
}

// A fin plate designed at 150 kN (3 bolts) and stored, then checked as it
// is at assessment steps (designers/riferimenti/piastra_d_anima_esistente.py):
// 0.8826 at 150 kN, 1.0592 at 180 kN, its bolts over FC 1.35 at 150 kN
// 1.0515; a step that brings the plate a moment is not computed.
TEST(UdfElabora, PiastraDAnimaSalvataVerificataAiPassi)
{
    TTelaio t;
    auto& d = t.d;
    const int32_t n = t.Nodo(0, 0, 300);
    t.Asta(t.Nodo(0, 0, 0), n, 1, false);
    t.Asta(n, t.Nodo(0, 500, 300), 2, true);
    d.CercAsteNodo_ElaboraSollecitazioni(n, false);
    t.Forze(d.Selez.Trv.Elem[1], 0, 0, 15000, 0);
    TDialoghi dl;
    TCasoUnione c;
    c.NumElem = n, c.TipoUnione = UNI_UdfTM_28, c.Direzione = 1, c.AstaPri1 = 1;
    ASSERT_TRUE(d.CalcolaCaso(c));
    const auto& u = d.Unione(d.Nodo(n).VetUnioni[1].Ind);
    const TDatiUdfTM rec = vantor::At(d.UnioniUdf, u.IndUnione).Dati;
    ASSERT_EQ(rec.Leggi<uint8_t>(TDatiUdfTM::NumBulloni), 3);
    const struct {
        double V, FC, rapporto;
        const char* governante;
    } casi[] = {{15000, 1, 0.8826, "Rifollamento dell'anima della trave"},
                {18000, 1, 1.0592, "Rifollamento dell'anima della trave"},
                {15000, 1.35, 1.0515, "Taglio dei bulloni"}};
    for (const auto& k : casi) {
        TForzePassoUnione f;
        f.V = k.V;
        const auto v = VerificaUnioneTMPasso(rec, f, k.FC, vantor::TNormativa::DM2018);
        ASSERT_TRUE(v.Calcolata) << v.Messaggio;
        EXPECT_NEAR(v.Rapporto, k.rapporto, 5e-4) << k.V << " " << k.FC;
        EXPECT_EQ(v.Governante, k.governante);
    }
    TForzePassoUnione m;
    m.V = 15000, m.Mmax = 500, m.Mmin = -500;
    const auto v = VerificaUnioneTMPasso(rec, m, 1, vantor::TNormativa::DM2018);
    EXPECT_FALSE(v.Calcolata);
    EXPECT_FALSE(v.Soddisfatta());
}

// The bolts of an existing joint take the FC of the joint's existing steel
// in an assessment, 1 elsewhere: a design, a knowledge level of FC 1, a
// new steel in the existing building, a material out of range.
TEST(UdfElabora, FCDeiBulloniDellUnioneEsistente)
{
    const struct {
        const char* nome;
        nubrel::TTipoCalcoloIndicatore intervento;
        bool esistente;
        float FC;
        double atteso;
    } casi[] = {{"progetto", nubrel::TTipoCalcoloIndicatore::Progetto, true, 1.35f, 1},
                {"LC1", nubrel::TTipoCalcoloIndicatore::Vulnerabilita, true, 1.35f, 1.35},
                {"LC2", nubrel::TTipoCalcoloIndicatore::Vulnerabilita, true, 1.2f, 1.2},
                {"LC3", nubrel::TTipoCalcoloIndicatore::Vulnerabilita, true, 1.0f, 1},
                {"acciaio nuovo", nubrel::TTipoCalcoloIndicatore::Vulnerabilita, false, 1.35f, 1}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        TTelaio t;
        t.m.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& g) { g.Codici.TipoIntervento = c.intervento; });
        t.m.ModificaMateriali([&](vantor2::TEditorMaterialiDialog& e) {
            e.setMaterialeEsistente(vantor2::TTipoMateriale::AcciaioCarpenteria, 1, {c.esistente, c.FC, 3000});
        });
        EXPECT_NEAR(FCBulloniUnione(t.m, 1), c.atteso, 1e-6);
        EXPECT_DOUBLE_EQ(FCBulloniUnione(t.m, 0), 1);
    }
}

// The same 15 mm plate on the HEB 200's flange (flangia_ala_colonna.py,
// MRd 93.045) stored, then checked as it is at assessment steps: under
// its design's forces it gives its design's ratios; at 1.2 times the
// moment 96 / 93.045, the plate still 15 mm; a column the design stiffened,
// or a record without the column's forces, is not computed.
TEST(UdfElabora, FlangiaSullAlaVerificataAiPassi)
{
    TTelaio t;
    auto& d = t.d;
    const int32_t n = t.Nodo(0, 0, 300);
    t.Asta(t.Nodo(0, 0, 0), n, 1, false);
    t.Asta(n, t.Nodo(0, 500, 300), 2, true);
    d.CercAsteNodo_ElaboraSollecitazioni(n, false);
    t.Forze(d.Selez.Trv.Elem[1], 0, 0, 10000, 800000);
    TDialoghi dl;
    TCasoUnione c;
    c.NumElem = n, c.TipoUnione = UNI_UdfTM_10, c.Direzione = 1, c.AstaPri1 = 1;
    ASSERT_TRUE(d.CalcolaCaso(c));
    const auto progetto = d.EsitoCaso.Verifiche;
    const auto& u = d.Unione(d.Nodo(n).VetUnioni[1].Ind);
    const TDatiUdfTM rec = vantor::At(d.UnioniUdf, u.IndUnione).Dati;
    ASSERT_EQ(rec.Leggi<int32_t>(TDatiUdfTM::Risultato24756), 15);
    const auto passo = [&](double k) {
        TForzePassoUnione f;
        f.Mmax = k * rec.Estremo(1, 1).Massimo, f.Mmin = k * rec.Estremo(1, 1).Minimo;
        f.V = rec.Estremo(1, 3).Grandezza();
        return f;
    };
    const auto v = VerificaUnioneTMPasso(rec, passo(1), 1, vantor::TNormativa::DM2018);
    ASSERT_TRUE(v.Calcolata) << v.Messaggio;
    ASSERT_EQ(v.Verifiche.size(), progetto.size());
    double governante = 0;
    for (std::size_t k = 0; k < progetto.size(); ++k) {
        EXPECT_EQ(v.Verifiche[k].Nome, progetto[k].Nome);
        EXPECT_NEAR(v.Verifiche[k].Sollecitazione, progetto[k].Sollecitazione, 1e-9 * progetto[k].Sollecitazione);
        EXPECT_NEAR(v.Verifiche[k].Resistenza, progetto[k].Resistenza, 1e-9 * progetto[k].Resistenza);
        governante = std::max(governante, progetto[k].Sollecitazione / progetto[k].Resistenza);
    }
    EXPECT_NEAR(v.Rapporto, governante, 1e-12);
    EXPECT_NEAR(v.Verifiche[0].Resistenza / 1e6, 93.045, 5e-4);
    const auto w = VerificaUnioneTMPasso(rec, passo(1.2), 1, vantor::TNormativa::DM2018);
    ASSERT_TRUE(w.Calcolata) << w.Messaggio;
    EXPECT_NEAR(w.Verifiche[0].Resistenza / 1e6, 93.045, 5e-4);
    EXPECT_NEAR(w.Rapporto, 96.0 / 93.045, 5e-5);
    EXPECT_FALSE(w.Soddisfatta());

    TDatiUdfTM irrigidita = rec;
    irrigidita.Scrivi<float>(TDatiUdfTM::IrrigidimentiSpessore, 12);
    const auto i = VerificaUnioneTMPasso(irrigidita, passo(1), 1, vantor::TNormativa::DM2018);
    EXPECT_FALSE(i.Calcolata);
    EXPECT_FALSE(i.Soddisfatta());
    TDatiUdfTM vecchia = rec;
    vecchia.Scrivi<int32_t>(TDatiUdfTM::FirmaColonnaFlangia, 0);
    const auto o = VerificaUnioneTMPasso(vecchia, passo(1), 1, vantor::TNormativa::DM2018);
    EXPECT_FALSE(o.Calcolata);
    EXPECT_EQ(o.Messaggio,
              "Forze della colonna non salvate con l'unione: l'unione va ricalcolata dalle sollecitazioni del modello");
}

// The column's own forces at the node go with the joint and into the
// design (flangia_ala_colonna_rinforzi.py, trazione_colonna.py): the column
// below bent to 0.9 fy at the web's root radius takes stiffeners; a beam
// on the other flange turning the other way and the columns' shears take a
// web plate; at 60 kN·m each way nothing holds; the column below pulled at
// 0.8 fy cuts the panel to 0.6 of its plastic shear: stiffeners.
TEST(UdfElabora, FlangiaSullAlaColonnaCaricata)
{
    const double A = 2 * 200 * 10 + 170 * 6.5 + (4 - std::numbers::pi) * 18 * 18;
    const struct {
        float N, Tc, Mc, M, Maltra;
        bool verificato;
        int32_t spessore;
        float costole, piatto, gola, lunghezza;
        double VwpEd;
    } casi[] = {{0, 0, 1296400, 600000, 0, true, 15, 12, 0, 0, 0, 60e6 / 289.3},
                {0, 2000, 0, 450000, -450000, true, 12, 0, 8, 4, 465, 331.10e3},
                {0, 0, 0, 600000, -600000, false, 0, 0, 0, 0, 0, 0},
                {static_cast<float>(0.8 * 275 * A / 10), 0, 0, 500000, 0, true, 12, 12, 0, 0, 0, 172.83e3}};
    for (const auto& k : casi) {
        TTelaio t;
        auto& d = t.d;
        d.Tipi.push_back(Profilo("HEA 200", 190, 200, 6.5f, 10, 18));
        const int32_t n = t.Nodo(0, 0, 300);
        t.Asta(t.Nodo(0, 0, 0), n, 3, false);
        t.Asta(n, t.Nodo(0, 0, 600), 3, false);
        const int32_t b = t.Asta(n, t.Nodo(0, 500, 300), 2, true);
        const int32_t altra = k.Maltra != 0 ? t.Asta(n, t.Nodo(0, -500, 300), 2, true) : 0;
        d.CercAsteNodo_ElaboraSollecitazioni(n, false);
        ASSERT_EQ(d.Selez.Pil.Num, 2);
        int32_t i1 = 0;
        for (int32_t i = 1; i <= d.Selez.Trv.Num; ++i) {
            auto& e = d.Selez.Trv.Elem[i];
            if (e.Num == b)
                i1 = i, t.Forze(e, 0, 0, 10000, k.M);
            else if (e.Num == altra)
                t.Forze(e, 0, 0, 10000, k.Maltra);
        }
        ASSERT_GT(i1, 0);
        // The lower column carries the axial force; both the shears.
        t.Forze(d.Selez.Pil.Elem[1], k.N, 0, k.Tc, k.Mc);
        t.Forze(d.Selez.Pil.Elem[2], 0, 0, k.Tc, 0);
        TDialoghi dl;
        TCasoUnione c;
        c.NumElem = n, c.TipoUnione = UNI_UdfTM_10, c.Direzione = 1, c.AstaPri1 = i1;
        ASSERT_EQ(d.CalcolaCaso(c), k.verificato) << d.EsitoCaso.Motivo;
        if (!k.verificato) {
            EXPECT_EQ(d.EsitoCaso.Testo(),
                      "non verificato: " + progettisti::TestoErrore(progettisti::ERR_PannelloColonna) +
                          " (taglio 414,79 kN, resistenza 382,71 kN)");
            EXPECT_TRUE(d.Unioni.empty());
            EXPECT_FLOAT_EQ(d.Asta(b).ConIn, 0);
            continue;
        }
        const auto& v = d.EsitoCaso.Verifiche;
        ASSERT_EQ(v.size(), 5u);
        EXPECT_EQ(v[4].Nome, "Pannello d'anima della colonna a taglio");
        EXPECT_NEAR(v[4].Sollecitazione / 1e3, k.VwpEd / 1e3, 0.005);
        const int32_t u = d.Nodo(n).VetUnioni[1].Ind;
        auto& r = vantor::At(d.UnioniUdf, d.Unione(u).IndUnione).Dati;
        EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::FirmaColonnaFlangia), TDatiUdfTM::VersioneColonnaFlangia);
        EXPECT_FLOAT_EQ(r.Leggi<float>(TDatiUdfTM::ColonnaNmin), std::min(k.N, 0.0f));
        EXPECT_FLOAT_EQ(r.Leggi<float>(TDatiUdfTM::ColonnaNmax), std::max(k.N, 0.0f));
        EXPECT_FLOAT_EQ(r.Leggi<float>(TDatiUdfTM::ColonnaM1), std::abs(k.Mc) / 100);
        EXPECT_FLOAT_EQ(r.Leggi<float>(TDatiUdfTM::ColonnaT1 + 4), k.Tc);
        EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::Risultato24756), k.spessore);
        EXPECT_FLOAT_EQ(r.Leggi<float>(TDatiUdfTM::IrrigidimentiSpessore), k.costole);
        EXPECT_FLOAT_EQ(r.Leggi<float>(TDatiUdfTM::PiattoAnimaSpessore), k.piatto);
        EXPECT_FLOAT_EQ(r.Leggi<float>(TDatiUdfTM::PiattoAnimaGola), k.gola);
        EXPECT_FLOAT_EQ(r.Leggi<float>(TDatiUdfTM::PiattoAnimaLunghezza), k.lunghezza);
        EXPECT_FLOAT_EQ(d.Asta(b).ConIn, 9.5f + k.spessore / 10.0f);
        // Designed again from the record alone: the same joint.
        TEsitoUnione e;
        std::string motivo;
        EXPECT_TRUE(RiprogettaUnione(d, d.Unione(u), e, motivo)) << motivo;
        // A record of before, without the column's forces or with them
        // but its greatest axial force, is designed again only from the
        // model.
        r.Scrivi<int32_t>(TDatiUdfTM::FirmaColonnaFlangia, 0x31414C46);
        EXPECT_FALSE(CalcolaParticolare(d, u, false));
        EXPECT_EQ(d.EsitoCaso.Motivo,
                  "Forze della colonna non salvate con l'unione: l'unione va ricalcolata dalle sollecitazioni del modello");
        r.Scrivi<int32_t>(TDatiUdfTM::FirmaColonnaFlangia, 0);
        EXPECT_FALSE(CalcolaParticolare(d, u, false));
        EXPECT_EQ(d.EsitoCaso.Motivo,
                  "Forze della colonna non salvate con l'unione: l'unione va ricalcolata dalle sollecitazioni del modello");
    }
}

// The way an end plate stands on a column's flange (kind 10) and the
// panel's shear that follows (riferimenti/flangia_verso_estensione.py): an
// IPE 300 at +30/-30 kN·m, another on the far flange at -30 kN·m. Extremes
// of one size, however the last digits of their Singles fall, take both
// ways of the plate: 235,62 kN; one 1 % larger stands the plate its way:
// 208,43 kN or 235,62 kN.
TEST(UdfElabora, FlangiaSullAlaVersoDellEstensione)
{
    const struct {
        float piu, meno;
        double VwpEd; // kN
    } casi[] = {{300000, -300000, 235.62},
                {300000.09f, -300000, 235.62},
                {300000, -300000.09f, 235.62},
                {303000, -300000, 208.43},
                {300000, -303000, 235.62}};
    for (const auto& k : casi) {
        TTelaio t;
        auto& d = t.d;
        d.Tipi.push_back(Profilo("HEA 200", 190, 200, 6.5f, 10, 18));
        const int32_t n = t.Nodo(0, 0, 300);
        t.Asta(t.Nodo(0, 0, 0), n, 3, false);
        t.Asta(n, t.Nodo(0, 0, 600), 3, false);
        const int32_t b = t.Asta(n, t.Nodo(0, 500, 300), 2, true);
        const int32_t altra = t.Asta(n, t.Nodo(0, -500, 300), 2, true);
        d.CercAsteNodo_ElaboraSollecitazioni(n, false);
        int32_t i1 = 0;
        for (int32_t i = 1; i <= d.Selez.Trv.Num; ++i) {
            auto& e = d.Selez.Trv.Elem[i];
            if (e.Num == b) {
                i1 = i, t.Forze(e, 0, 0, 10000, 0);
                e.Soll.p.M13 = k.piu, e.Soll.n.M13 = k.meno;
            } else if (e.Num == altra) {
                t.Forze(e, 0, 0, 10000, -300000);
            }
        }
        ASSERT_GT(i1, 0);
        TDialoghi dl;
        TCasoUnione c;
        c.NumElem = n, c.TipoUnione = UNI_UdfTM_10, c.Direzione = 1, c.AstaPri1 = i1;
        ASSERT_TRUE(d.CalcolaCaso(c)) << k.piu << " " << k.meno << ": " << d.EsitoCaso.Motivo;
        const auto& v = d.EsitoCaso.Verifiche;
        const auto p = std::find_if(v.begin(), v.end(),
                                    [](const auto& x) { return x.Nome == "Pannello d'anima della colonna a taglio"; });
        ASSERT_NE(p, v.end());
        EXPECT_NEAR(p->Sollecitazione / 1e3, k.VwpEd, 0.005) << k.piu << " " << k.meno;
        // The stored joint checked at its own forces stands the same way:
        // both ways at a tie, the worse kept.
        const auto& u = d.Unione(d.Nodo(n).VetUnioni[1].Ind);
        const TDatiUdfTM rec = vantor::At(d.UnioniUdf, u.IndUnione).Dati;
        TForzePassoUnione f;
        f.Mmax = rec.Estremo(1, 1).Massimo, f.Mmin = rec.Estremo(1, 1).Minimo;
        f.V = rec.Estremo(1, 3).Grandezza();
        f.MAltraMax = rec.Leggi<float>(TDatiUdfTM::AltraTraveMmax);
        f.MAltraMin = rec.Leggi<float>(TDatiUdfTM::AltraTraveMmin);
        const auto w = VerificaUnioneTMPasso(rec, f, 1, vantor::TNormativa::DM2018);
        ASSERT_TRUE(w.Calcolata) << w.Messaggio;
        const auto q = std::find_if(w.Verifiche.begin(), w.Verifiche.end(), [](const auto& x) {
            return x.Nome == "Pannello d'anima della colonna a taglio";
        });
        ASSERT_NE(q, w.Verifiche.end());
        EXPECT_NEAR(q->Sollecitazione / 1e3, k.VwpEd, 0.005) << k.piu << " " << k.meno;
    }
}

// Two IPE 300 on the two flanges of a HEB 200 in one joint (kind 12;
// designers/riferimenti/flange_ali_colonna.py): 50 kN·m and 100 kN on the
// first, 20 kN·m the other way and 80 kN on the second: the 12 mm plates
// (MRd 66.609, the other sign's 42.738), the panel at 241,96 kN with beta
// 1.4; both beams stop at their plates, 10 + 1.2 cm from the node. On a
// HEA 200 at 60 and 58 kN·m the other way the panel falls short even
// reinforced (407,88 against 382,71 kN): refused by the designer's text,
// nothing registered; without the second beam the kind is refused.
TEST(UdfElabora, FlangeSulleDueAliDellaColonna)
{
    const struct {
        int16_t colonna;
        float M1, M2;
        bool seconda, verificato;
    } casi[] = {{1, 500000, -200000, true, true}, {3, 600000, -580000, true, false}, {1, 500000, -200000, false, false}};
    for (const auto& k : casi) {
        TTelaio t;
        auto& d = t.d;
        d.Tipi.push_back(Profilo("HEA 200", 190, 200, 6.5f, 10, 18));
        const int32_t n = t.Nodo(0, 0, 300);
        t.Asta(t.Nodo(0, 0, 0), n, k.colonna, false);
        t.Asta(n, t.Nodo(0, 0, 600), k.colonna, false);
        const int32_t b1 = t.Asta(n, t.Nodo(0, 500, 300), 2, true);
        const int32_t b2 = t.Asta(n, t.Nodo(0, -500, 300), 2, true);
        d.CercAsteNodo_ElaboraSollecitazioni(n, false);
        int32_t i1 = 0, i2 = 0;
        for (int32_t i = 1; i <= d.Selez.Trv.Num; ++i) {
            auto& e = d.Selez.Trv.Elem[i];
            if (e.Num == b1)
                i1 = i, t.Forze(e, 0, 0, 10000, k.M1);
            else if (e.Num == b2)
                i2 = i, t.Forze(e, 0, 0, 8000, k.M2);
        }
        ASSERT_GT(i1, 0);
        ASSERT_GT(i2, 0);
        TDialoghi dl;
        TCasoUnione c;
        c.NumElem = n, c.TipoUnione = UNI_UdfTM_12, c.Direzione = 1, c.AstaPri1 = i1, c.AstaPri2 = k.seconda ? i2 : 0;
        ASSERT_EQ(d.CalcolaCaso(c), k.verificato) << d.EsitoCaso.Motivo;
        if (!k.verificato) {
            const std::string testo =
                k.seconda ? progettisti::TestoErrore(progettisti::ERR_PannelloColonna) +
                                " (taglio 407,88 kN, resistenza 382,71 kN)"
                          : "Flange sulle ali: servono due travi sulle due ali della colonna, una di fronte all'altra";
            EXPECT_EQ(d.EsitoCaso.Motivo, testo);
            EXPECT_TRUE(dl.s->HaMostrato(testo));
            EXPECT_FALSE(d.EsitoCaso.Verificato);
            EXPECT_TRUE(d.Unioni.empty());
            EXPECT_TRUE(d.UnioniUdf.empty());
            EXPECT_FLOAT_EQ(d.Asta(b1).ConIn, 0);
            EXPECT_FLOAT_EQ(d.Asta(b2).ConIn, 0);
            continue;
        }
        EXPECT_TRUE(d.EsitoCaso.Verificato);
        const auto& v = d.EsitoCaso.Verifiche;
        ASSERT_EQ(v.size(), 6u);
        EXPECT_NEAR(v[0].Sollecitazione / 1e6, 50, 1e-6);
        EXPECT_NEAR(v[0].Resistenza / 1e6, 66.609, 5e-4);
        EXPECT_EQ(v[4].Nome, "Pannello d'anima della colonna a taglio");
        EXPECT_NEAR(v[4].Sollecitazione / 1e3, 241.96, 0.005);
        EXPECT_NEAR(v[4].Resistenza / 1e3, 337.93, 0.005);
        EXPECT_NEAR(v[5].Sollecitazione / 1e6, 20, 1e-6);
        EXPECT_NEAR(v[5].Resistenza / 1e6, 42.738, 5e-4);
        const int32_t u = d.Nodo(n).VetUnioni[1].Ind;
        ASSERT_GE(u, 0);
        EXPECT_EQ(d.Unione(u).EnumUnione, UNI_UdfTM_12);
        const auto& r = vantor::At(d.UnioniUdf, d.Unione(u).IndUnione).Dati;
        EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::Risultato24756), 12);
        EXPECT_EQ(r.Leggi<uint8_t>(TDatiUdfTM::EntrambiLati), 1);
        EXPECT_FLOAT_EQ(d.Asta(b1).ConIn, 11.2f);
        EXPECT_FLOAT_EQ(d.Asta(b2).ConIn, 11.2f);
        TEsitoUnione e;
        std::string motivo;
        EXPECT_TRUE(RiprogettaUnione(d, d.Unione(u), e, motivo)) << motivo;
        EXPECT_TRUE(e.Verificato);
        const fs::path dir = fs::path(MOVRA_TEST_TMP) / "udf_elabora";
        fs::create_directories(dir);
        std::vector<fs::path> fogli;
        ASSERT_TRUE(DocumentiUnione(d, d.Unione(u), dir / "flange_ali.rtf", dir / "flange_ali", fogli, motivo))
            << motivo;
        ASSERT_EQ(fogli.size(), 1u);
        {
            std::ifstream in(dir / "flange_ali.rtf", std::ios::binary);
            const std::string rtf{std::istreambuf_iterator<char>(in), {}};
            EXPECT_NE(rtf.find("Giunto trave-colonna con flange estese sulle due ali della colonna"), std::string::npos);
        }
        const auto esito = controllo_dxf::Controlla(fogli[0]);
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << esito.log;
        }
    }
}

// An IPE 300's end plate on a HEB 300's web, the lower column pressed by
// 800 kN, 80 kN·m and 100 kN: the bare web falls short; stiffeners behind
// it 140 x 12, fillets 5, kept with the joint, 15 mm
// (costole_anima_colonna.py).
TEST(UdfElabora, FlangiaSullAnimaConCostole)
{
    TTelaio t;
    auto& d = t.d;
    d.Tipi.push_back(Profilo("HEB 300", 300, 300, 11, 19, 27));
    const int32_t n = t.Nodo(0, 0, 300);
    t.Asta(t.Nodo(0, 0, 0), n, 3, false);
    t.Asta(n, t.Nodo(0, 0, 600), 3, false);
    const int32_t b = t.Asta(n, t.Nodo(500, 0, 300), 2, true);
    d.CercAsteNodo_ElaboraSollecitazioni(n, false);
    int32_t i1 = 0;
    for (int32_t i = 1; i <= d.Selez.Trv.Num; ++i)
        if (auto& e = d.Selez.Trv.Elem[i]; e.Num == b)
            i1 = i, t.Forze(e, 0, 0, 10000, 800000);
    ASSERT_GT(i1, 0);
    t.Forze(d.Selez.Pil.Elem[1], -80000, 0, 0, 0);
    TDialoghi dl;
    TCasoUnione c;
    c.NumElem = n, c.TipoUnione = UNI_UdfTM_11, c.Direzione = 1, c.AstaPri1 = i1;
    ASSERT_TRUE(d.CalcolaCaso(c)) << d.EsitoCaso.Motivo;
    EXPECT_NEAR(d.EsitoCaso.Verifiche[0].Resistenza / 1e6, 88.889, 5e-4);
    const int32_t u = d.Nodo(n).VetUnioni[1].Ind;
    ASSERT_GE(u, 0);
    const auto& r = vantor::At(d.UnioniUdf, d.Unione(u).IndUnione).Dati;
    EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::Risultato24756), 15);
    EXPECT_FLOAT_EQ(r.Leggi<float>(TDatiUdfTM::IrrigidimentiSpessore), 12);
    EXPECT_FLOAT_EQ(r.Leggi<float>(TDatiUdfTM::IrrigidimentiLarghezza), 140);
    EXPECT_FLOAT_EQ(r.Leggi<float>(TDatiUdfTM::IrrigidimentiGola), 5);
    TEsitoUnione e;
    std::string motivo;
    EXPECT_TRUE(RiprogettaUnione(d, d.Unione(u), e, motivo)) << motivo;
    EXPECT_TRUE(e.Verificato);
}

// The same at 50 kN·m (flangia_anima_colonna.py): 12 mm; a beam on the
// web's other face as well is refused.
TEST(UdfElabora, FlangiaSullAnimaDellaColonna)
{
    for (const bool opposta : {false, true}) {
        TTelaio t;
        auto& d = t.d;
        d.Tipi.push_back(Profilo("HEB 300", 300, 300, 11, 19, 27));
        const int32_t n = t.Nodo(0, 0, 300);
        t.Asta(t.Nodo(0, 0, 0), n, 3, false);
        t.Asta(n, t.Nodo(0, 0, 600), 3, false);
        const int32_t b = t.Asta(n, t.Nodo(500, 0, 300), 2, true);
        if (opposta)
            t.Asta(n, t.Nodo(-500, 0, 300), 2, true);
        d.CercAsteNodo_ElaboraSollecitazioni(n, false);
        int32_t i1 = 0;
        for (int32_t i = 1; i <= d.Selez.Trv.Num; ++i)
            if (auto& e = d.Selez.Trv.Elem[i]; e.Num == b)
                i1 = i, t.Forze(e, 0, 0, 10000, 500000);
        ASSERT_GT(i1, 0);
        t.Forze(d.Selez.Pil.Elem[1], -80000, 0, 0, 0);
        TDialoghi dl;
        TCasoUnione c;
        c.NumElem = n, c.TipoUnione = UNI_UdfTM_11, c.Direzione = 1, c.AstaPri1 = i1;
        ASSERT_EQ(d.CalcolaCaso(c), !opposta) << d.EsitoCaso.Motivo;
        if (opposta) {
            EXPECT_EQ(d.EsitoCaso.Motivo, "Flangia sull'anima: una trave anche sull'altra faccia dell'anima della "
                                          "colonna, che la flangia di una trave sola non porta (servono le flange "
                                          "sulle due facce)");
            EXPECT_TRUE(d.Unioni.empty());
            continue;
        }
        EXPECT_TRUE(d.EsitoCaso.Verificato);
        const auto& v = d.EsitoCaso.Verifiche;
        ASSERT_EQ(v.size(), 4u);
        EXPECT_NEAR(v[0].Resistenza / 1e6, 60.082, 5e-4);
        EXPECT_EQ(v[3].Nome, "Rifollamento dell'anima della colonna");
        EXPECT_NEAR(v[3].Sollecitazione / v[3].Resistenza, 0.264271, 5e-6);
        const int32_t u = d.Nodo(n).VetUnioni[1].Ind;
        ASSERT_GE(u, 0);
        EXPECT_EQ(d.Unione(u).EnumUnione, UNI_UdfTM_11);
        auto& r = vantor::At(d.UnioniUdf, d.Unione(u).IndUnione).Dati;
        EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::FirmaColonnaFlangia), TDatiUdfTM::VersioneColonnaFlangia);
        EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::Risultato24756), 12);
        // The column goes on past the node: its web has no free edge there.
        EXPECT_EQ(r.Leggi<uint8_t>(TDatiUdfTM::ColonnaInterrotta), 0);
        // The beam's end at the plate's back, half the web from the node.
        EXPECT_FLOAT_EQ(d.Asta(b).ConIn, 0.55f + 1.2f);
        TEsitoUnione e;
        std::string motivo;
        EXPECT_TRUE(RiprogettaUnione(d, d.Unione(u), e, motivo)) << motivo;
        EXPECT_TRUE(e.Verificato);
        const fs::path dir = fs::path(MOVRA_TEST_TMP) / "udf_elabora";
        fs::create_directories(dir);
        std::vector<fs::path> fogli;
        ASSERT_TRUE(DocumentiUnione(d, d.Unione(u), dir / "flangia_anima.rtf", dir / "flangia_anima", fogli, motivo))
            << motivo;
        ASSERT_EQ(fogli.size(), 1u);
        {
            std::ifstream in(dir / "flangia_anima.rtf", std::ios::binary);
            const std::string rtf{std::istreambuf_iterator<char>(in), {}};
            EXPECT_NE(rtf.find("Giunto trave-colonna con flangia estesa sull'anima della colonna"), std::string::npos);
        }
        const auto esito = controllo_dxf::Controlla(fogli[0]);
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << esito.log;
        }
    }
}

// Two IPE 300 on the two faces of a HEB 300's web, 80 and 40 kN·m of the
// same sense, 100 kN each, the column pressed by 800 kN
// (flange_anima_colonna.py): 15 mm plates, the web for the 40 kN·m of
// unbalance; both beams stop at their plates; without the second beam the
// kind is refused.
TEST(UdfElabora, FlangeSulleDueFacceDellAnima)
{
    for (const bool seconda : {true, false}) {
        TTelaio t;
        auto& d = t.d;
        d.Tipi.push_back(Profilo("HEB 300", 300, 300, 11, 19, 27));
        const int32_t n = t.Nodo(0, 0, 300);
        t.Asta(t.Nodo(0, 0, 0), n, 3, false);
        t.Asta(n, t.Nodo(0, 0, 600), 3, false);
        const int32_t b1 = t.Asta(n, t.Nodo(500, 0, 300), 2, true);
        const int32_t b2 = t.Asta(n, t.Nodo(-500, 0, 300), 2, true);
        d.CercAsteNodo_ElaboraSollecitazioni(n, false);
        int32_t i1 = 0, i2 = 0;
        for (int32_t i = 1; i <= d.Selez.Trv.Num; ++i) {
            auto& e = d.Selez.Trv.Elem[i];
            if (e.Num == b1)
                i1 = i, t.Forze(e, 0, 0, 10000, 800000);
            else if (e.Num == b2)
                i2 = i, t.Forze(e, 0, 0, 10000, 400000);
        }
        ASSERT_GT(i1, 0);
        ASSERT_GT(i2, 0);
        t.Forze(d.Selez.Pil.Elem[1], -80000, 0, 0, 0);
        TDialoghi dl;
        TCasoUnione c;
        c.NumElem = n, c.TipoUnione = UNI_UdfTM_13, c.Direzione = 3, c.AstaPri1 = i1, c.AstaPri2 = seconda ? i2 : 0;
        ASSERT_EQ(d.CalcolaCaso(c), seconda) << d.EsitoCaso.Motivo;
        if (!seconda) {
            EXPECT_EQ(d.EsitoCaso.Motivo, "Flange sull'anima: servono due travi sulle due facce dell'anima della "
                                          "colonna, una di fronte all'altra");
            EXPECT_TRUE(d.Unioni.empty());
            continue;
        }
        EXPECT_TRUE(d.EsitoCaso.Verificato);
        const auto& v = d.EsitoCaso.Verifiche;
        ASSERT_EQ(v.size(), 5u);
        EXPECT_NEAR(v[0].Sollecitazione / 1e6, 80, 1e-6);
        EXPECT_NEAR(v[0].Resistenza / 1e6, 93.045, 5e-4);
        EXPECT_NEAR(v[3].Sollecitazione / v[3].Resistenza, 0.528541, 5e-6);
        EXPECT_EQ(v[4].Nome, "Squilibrio dei momenti sull'anima della colonna");
        EXPECT_NEAR(v[4].Sollecitazione / 1e6, 40, 1e-6);
        EXPECT_NEAR(v[4].Resistenza / 1e6, 65.224, 5e-4);
        const int32_t u = d.Nodo(n).VetUnioni[3].Ind;
        ASSERT_GE(u, 0);
        EXPECT_EQ(d.Unione(u).EnumUnione, UNI_UdfTM_13);
        auto& r = vantor::At(d.UnioniUdf, d.Unione(u).IndUnione).Dati;
        EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::Risultato24756), 15);
        EXPECT_EQ(r.Leggi<uint8_t>(TDatiUdfTM::EntrambiLati), 1);
        // Both beams end at their plates' backs, half the web from the node.
        EXPECT_FLOAT_EQ(d.Asta(b1).ConIn, 0.55f + 1.5f);
        EXPECT_FLOAT_EQ(d.Asta(b2).ConIn, 0.55f + 1.5f);
        TEsitoUnione e;
        std::string motivo;
        EXPECT_TRUE(RiprogettaUnione(d, d.Unione(u), e, motivo)) << motivo;
        EXPECT_TRUE(e.Verificato);
        const fs::path dir = fs::path(MOVRA_TEST_TMP) / "udf_elabora";
        fs::create_directories(dir);
        std::vector<fs::path> fogli;
        ASSERT_TRUE(DocumentiUnione(d, d.Unione(u), dir / "flange_anima.rtf", dir / "flange_anima", fogli, motivo))
            << motivo;
        ASSERT_EQ(fogli.size(), 1u);
        const auto esito = controllo_dxf::Controlla(fogli[0]);
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << esito.log;
        }
    }
}

// The same end plates on a HEB 300's web with a seat angle under each
// (sedia_angolare.py): one beam, 50 kN·m and 100 kN, the column pressed by
// 800 kN (24: the 12 mm plate, the web's moment reduced by 0.961921, an
// L 150x15 of 2 bolts); two beams of 80 and 40 kN·m, 100 kN each (26: the
// 15 mm plates, the web bearing both shears, bent by a seat's whole pull).
// The seat stored with its tag; a record without the tag knows none.
TEST(UdfElabora, FlangeSullAnimaConSedia)
{
    for (const bool due : {false, true}) {
        TTelaio t;
        auto& d = t.d;
        d.Tipi.push_back(Profilo("HEB 300", 300, 300, 11, 19, 27));
        const int32_t n = t.Nodo(0, 0, 300);
        t.Asta(t.Nodo(0, 0, 0), n, 3, false);
        t.Asta(n, t.Nodo(0, 0, 600), 3, false);
        const int32_t b1 = t.Asta(n, t.Nodo(500, 0, 300), 2, true);
        const int32_t b2 = due ? t.Asta(n, t.Nodo(-500, 0, 300), 2, true) : 0;
        d.CercAsteNodo_ElaboraSollecitazioni(n, false);
        int32_t i1 = 0, i2 = 0;
        for (int32_t i = 1; i <= d.Selez.Trv.Num; ++i) {
            auto& e = d.Selez.Trv.Elem[i];
            if (e.Num == b1)
                i1 = i, t.Forze(e, 0, 0, 10000, due ? 800000 : 500000);
            else if (due && e.Num == b2)
                i2 = i, t.Forze(e, 0, 0, 10000, 400000);
        }
        t.Forze(d.Selez.Pil.Elem[1], -80000, 0, 0, 0);
        TDialoghi dl;
        TCasoUnione c;
        c.NumElem = n, c.TipoUnione = due ? UNI_UdfTM_26 : UNI_UdfTM_24, c.Direzione = due ? 3 : 1;
        c.AstaPri1 = i1, c.AstaPri2 = i2;
        ASSERT_TRUE(d.CalcolaCaso(c)) << d.EsitoCaso.Motivo;
        EXPECT_TRUE(d.EsitoCaso.Verificato);
        const auto& v = d.EsitoCaso.Verifiche;
        ASSERT_EQ(v.size(), due ? 17u : 16u);
        const auto cerca = [&](const std::string& nome) {
            for (const auto& x : v)
                if (x.Nome == nome)
                    return x.Sollecitazione / x.Resistenza;
            ADD_FAILURE() << nome;
            return -1.0;
        };
        EXPECT_NEAR(cerca("Anima della colonna inflessa dalla sedia (linee di plasticizzazione)"),
                    due ? 0.103591 : 0.090079, 5e-6);
        if (due)
            EXPECT_NEAR(cerca("Rifollamento dell'anima della colonna sotto la sedia"), 0.528541, 5e-6);
        const int32_t u = d.Nodo(n).VetUnioni[c.Direzione].Ind;
        ASSERT_GE(u, 0);
        const auto& r = vantor::At(d.UnioniUdf, d.Unione(u).IndUnione).Dati;
        EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::Risultato24756), due ? 15 : 12);
        TDatiUdfTM::TSedia s;
        ASSERT_TRUE(r.Sedia(s));
        EXPECT_FLOAT_EQ(s.Lato, 150);
        EXPECT_FLOAT_EQ(s.Spessore, 15);
        EXPECT_FLOAT_EQ(s.Lunghezza, 205);
        EXPECT_EQ(s.Bulloni, 2);
        EXPECT_FLOAT_EQ(s.g, 50);
        EXPECT_FLOAT_EQ(s.Passo, 135);
        TDatiUdfTM vecchio = r;
        vecchio.Scrivi<int32_t>(TDatiUdfTM::FirmaSedia, 0);
        EXPECT_FALSE(vecchio.Sedia(s));
        EXPECT_FLOAT_EQ(s.Lato, 0);
        TEsitoUnione e;
        std::string motivo;
        EXPECT_TRUE(RiprogettaUnione(d, d.Unione(u), e, motivo)) << motivo;
        EXPECT_TRUE(e.Verificato);
        const fs::path dir = fs::path(MOVRA_TEST_TMP) / "udf_elabora";
        fs::create_directories(dir);
        std::vector<fs::path> fogli;
        const std::string nome = due ? "flange_anima_sedie" : "flangia_anima_sedia";
        ASSERT_TRUE(DocumentiUnione(d, d.Unione(u), dir / (nome + ".rtf"), dir / nome, fogli, motivo)) << motivo;
        ASSERT_EQ(fogli.size(), 2u);
        {
            std::ifstream in(dir / (nome + ".rtf"), std::ios::binary);
            const std::string rtf{std::istreambuf_iterator<char>(in), {}};
            EXPECT_NE(rtf.find("SEDIA VERIFICATA"), std::string::npos);
        }
        for (const auto& f : fogli) {
            const auto esito = controllo_dxf::Controlla(f);
            if (!esito.saltato) {
                EXPECT_TRUE(esito.ok) << esito.log;
            }
        }
    }
}

// The end plates on a HEB 200's flange with a seat angle under each
// (designers/riferimenti/sedia_ala_colonna.py): one beam, 60 kN·m and 100
// kN (23: the 12 mm plate of flangia_ala_colonna.py, an L 150x15 200 long,
// its two bolts at 90 either side of the web); the two beams of
// flange_ali_colonna.py on both flanges (25: the plates of 12 mm, a seat
// on each, the web in tension at beta 1.4); at 180 kN no seat holds:
// refused with the seat's text, nothing registered.
TEST(UdfElabora, FlangeSulleAliConSedia)
{
    const struct {
        bool due;
        float V;
        bool verificato;
    } casi[] = {{false, 10000, true}, {true, 10000, true}, {false, 18000, false}};
    for (const auto& k : casi) {
        TTelaio t;
        auto& d = t.d;
        const int32_t n = t.Nodo(0, 0, 300);
        t.Asta(t.Nodo(0, 0, 0), n, 1, false);
        t.Asta(n, t.Nodo(0, 0, 600), 1, false);
        const int32_t b1 = t.Asta(n, t.Nodo(0, 500, 300), 2, true);
        const int32_t b2 = k.due ? t.Asta(n, t.Nodo(0, -500, 300), 2, true) : 0;
        d.CercAsteNodo_ElaboraSollecitazioni(n, false);
        int32_t i1 = 0, i2 = 0;
        for (int32_t i = 1; i <= d.Selez.Trv.Num; ++i) {
            auto& e = d.Selez.Trv.Elem[i];
            if (e.Num == b1)
                i1 = i, t.Forze(e, 0, 0, k.V, k.due ? 500000 : 600000);
            else if (k.due && e.Num == b2)
                i2 = i, t.Forze(e, 0, 0, 8000, -200000);
        }
        TDialoghi dl;
        TCasoUnione c;
        c.NumElem = n, c.TipoUnione = k.due ? UNI_UdfTM_25 : UNI_UdfTM_23, c.Direzione = 1;
        c.AstaPri1 = i1, c.AstaPri2 = i2;
        ASSERT_EQ(d.CalcolaCaso(c), k.verificato) << d.EsitoCaso.Motivo;
        if (!k.verificato) {
            const std::string testo = progettisti::TestoErrore(progettisti::ERR_NessunaSediaAngolare);
            EXPECT_EQ(d.EsitoCaso.Motivo, testo);
            EXPECT_TRUE(dl.s->HaMostrato(testo));
            EXPECT_FALSE(d.EsitoCaso.Verificato);
            EXPECT_TRUE(d.Unioni.empty());
            EXPECT_TRUE(d.UnioniUdf.empty());
            EXPECT_FLOAT_EQ(d.Asta(b1).ConIn, 0);
            continue;
        }
        EXPECT_TRUE(d.EsitoCaso.Verificato);
        const auto& v = d.EsitoCaso.Verifiche;
        ASSERT_EQ(v.size(), k.due ? 18u : 17u);
        const auto cerca = [&](const std::string& nome) -> const TVoceVerificaUnione* {
            for (const auto& x : v)
                if (x.Nome == nome)
                    return &x;
            ADD_FAILURE() << nome;
            return nullptr;
        };
        const auto* ala = cerca("Ala della colonna inflessa dalla sedia (T-stub)");
        const auto* anima = cerca("Anima della colonna tesa dalla sedia");
        ASSERT_TRUE(ala && anima);
        EXPECT_NEAR(ala->Sollecitazione / ala->Resistenza, 0.0821, 5e-4);
        EXPECT_NEAR(anima->Resistenza / 1e3, k.due ? 283.79 : 319.99, 0.005);
        const int32_t u = d.Nodo(n).VetUnioni[1].Ind;
        ASSERT_GE(u, 0);
        EXPECT_EQ(d.Unione(u).EnumUnione, k.due ? UNI_UdfTM_25 : UNI_UdfTM_23);
        const auto& r = vantor::At(d.UnioniUdf, d.Unione(u).IndUnione).Dati;
        EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::Risultato24756), 12);
        TDatiUdfTM::TSedia s;
        ASSERT_TRUE(r.Sedia(s));
        EXPECT_FLOAT_EQ(s.Lato, 150);
        EXPECT_FLOAT_EQ(s.Spessore, 15);
        EXPECT_FLOAT_EQ(s.Lunghezza, 200);
        EXPECT_EQ(s.Bulloni, 2);
        EXPECT_FLOAT_EQ(s.g, 50);
        EXPECT_FLOAT_EQ(s.Passo, 90);
        EXPECT_FLOAT_EQ(d.Asta(b1).ConIn, 11.2f);
        if (k.due)
            EXPECT_FLOAT_EQ(d.Asta(b2).ConIn, 11.2f);
        TEsitoUnione e;
        std::string motivo;
        EXPECT_TRUE(RiprogettaUnione(d, d.Unione(u), e, motivo)) << motivo;
        EXPECT_TRUE(e.Verificato);
        const fs::path dir = fs::path(MOVRA_TEST_TMP) / "udf_elabora";
        fs::create_directories(dir);
        std::vector<fs::path> fogli;
        const std::string nome = k.due ? "flange_ali_sedie" : "flangia_ala_sedia";
        ASSERT_TRUE(DocumentiUnione(d, d.Unione(u), dir / (nome + ".rtf"), dir / nome, fogli, motivo)) << motivo;
        ASSERT_EQ(fogli.size(), 2u);
        {
            std::ifstream in(dir / (nome + ".rtf"), std::ios::binary);
            const std::string rtf{std::istreambuf_iterator<char>(in), {}};
            EXPECT_NE(rtf.find("SEDIA VERIFICATA"), std::string::npos);
            EXPECT_NE(rtf.find(k.due ? "Flange sulle due ali della colonna con sedie"
                                     : "Flangia sull'ala della colonna con sedia"),
                      std::string::npos);
        }
        for (const auto& f : fogli) {
            const auto esito = controllo_dxf::Controlla(f);
            if (!esito.saltato) {
                EXPECT_TRUE(esito.ok) << esito.log;
            }
        }
    }
}

// An IPE 300's end plate on a HEB 300's web with an L 80x8 coming down to
// the joint at 45° under the beam (designers/riferimenti/
// flangia_anima_controvento.py): 30 kN m hogging, 100 kN, the column pressed
// by 800 kN, the brace's 50 kN pull and 100 kN push; its 8 mm gusset on the
// beam's flange and the web with 2 M20, the plate 15 mm under the brace's
// 70.71 kN and its 10.61 kN m, its extension over the top flange; the brace
// ends 182.128 mm from the node along it (121.062 - 45 + 150 sin 45°); the
// web under the gusset (anima_sotto_fazzoletti.py). Sagging, the extension
// would come under the beam onto the gusset: at 30 kN m a flush plate
// (flangia_rasa_controvento.py), at 60 kN m none holds, refused; with no
// moment it goes over the top flange. Without the brace's section, refused.
// An IPE 300's end plate on a HEB 200's flange with an L 80x8 coming down
// to the joint at 45° under the beam, 30 kN·m hogging, 100 kN
// (designers/riferimenti/flangia_ala_controvento.py, no end shear kept):
// the 8 mm gusset on the beam's flange and the column's flange face with 3
// M16, the 12 mm plate, the column's web under the weld's half; the brace
// ends 31.577 cm from the node. With a beam on each flange and a brace
// under each (18) the same plates and gussets; a brace over the beam where
// the extension is: a flush plate.
TEST(UdfElabora, FlangiaSullAlaConControvento)
{
    auto l = Profilo("L 80x8", 80, 80, 8, 8, 10);
    l.Prof.Forma = 1;
    for (const int caso : {16, 18, 0}) {
        TTelaio t;
        auto& d = t.d;
        d.Tipi.push_back(l);
        const int32_t n = t.Nodo(0, 0, 300);
        t.Asta(t.Nodo(0, 0, 0), n, 1, false);
        t.Asta(n, t.Nodo(0, 0, 600), 1, false);
        const int32_t b1 = t.Asta(n, t.Nodo(0, 500, 300), 2, true);
        const int32_t b2 = caso == 18 ? t.Asta(n, t.Nodo(0, -500, 300), 2, true) : 0;
        const int32_t ctv = t.Asta(n, t.Nodo(0, 300, caso == 0 ? 600 : 0), 3, true);
        const int32_t ctv2 = caso == 18 ? t.Asta(n, t.Nodo(0, -300, 0), 3, true) : 0;
        for (const int32_t a : {ctv, ctv2}) {
            if (a == 0)
                continue;
            d.Asta(a).TipoElemMetallico = 2;
            for (auto* e : {&d.Asta(a).NiSoll, &d.Asta(a).NfSoll})
                e->p.N = 5000, e->n.N = -10000;
        }
        d.CercAsteNodo_ElaboraSollecitazioni(n, false);
        int32_t i1 = 0, i2 = 0;
        for (int32_t i = 1; i <= d.Selez.Trv.Num; ++i) {
            if (d.Selez.Trv.Elem[i].Num == b1)
                i1 = i, t.Forze(d.Selez.Trv.Elem[i], 0, 0, 10000, -300000);
            else if (d.Selez.Trv.Elem[i].Num == b2)
                i2 = i, t.Forze(d.Selez.Trv.Elem[i], 0, 0, 10000, -300000);
        }
        int32_t k1 = 0, k2 = 0;
        for (int32_t i = 1; i <= d.Selez.Ctv.Num; ++i)
            (d.Selez.Ctv.Elem[i].Num == ctv ? k1 : k2) = i;
        TDialoghi dl;
        dl.s->testi = {std::string("8")};
        TCasoUnione c;
        c.NumElem = n, c.TipoUnione = caso == 18 ? UNI_UdfTM_18 : UNI_UdfTM_16, c.Direzione = 1;
        c.AstaPri1 = i1, c.AstaPri2 = i2, c.TraCtv1 = k1, c.TraCtv4 = k2;
        if (caso == 0) {
            // A flush plate (designers/riferimenti/flangia_rasa_ala_controvento.py):
            // 15 mm, its interaction 0.895500; the beam 11.5 cm from the axis.
            ASSERT_TRUE(d.CalcolaCaso(c)) << d.EsitoCaso.Motivo;
            EXPECT_TRUE(d.EsitoCaso.Verificato);
            const int32_t u = d.Nodo(n).VetUnioni[1].Ind;
            ASSERT_GE(u, 0);
            const auto& r = vantor::At(d.UnioniUdf, d.Unione(u).IndUnione).Dati;
            TDatiUdfTM::TFazzolettiFlangia z;
            ASSERT_TRUE(r.FazzolettiFlangia(z));
            EXPECT_EQ(z.Soluzione, TDatiUdfTM::FlangiaRasa);
            EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::Risultato24756), 15);
            const auto& v = d.EsitoCaso.Verifiche;
            const auto it = std::find_if(v.begin(), v.end(), [](const auto& x) {
                return x.Nome == "Interazione di momento e sforzo normale";
            });
            ASSERT_NE(it, v.end());
            EXPECT_NEAR(it->Sollecitazione / it->Resistenza, 0.895500, 5e-6);
            EXPECT_FLOAT_EQ(d.Asta(b1).ConIn, 11.5f);
            TEsitoUnione e;
            std::string motivo;
            EXPECT_TRUE(RiprogettaUnione(d, d.Unione(u), e, motivo)) << motivo;
            EXPECT_TRUE(e.Verificato);
            const fs::path dir = fs::path(MOVRA_TEST_TMP) / "udf_elabora";
            fs::create_directories(dir);
            std::vector<fs::path> fogli;
            ASSERT_TRUE(DocumentiUnione(d, d.Unione(u), dir / "flangia_rasa_ala_controvento.rtf",
                                        dir / "flangia_rasa_ala_controvento", fogli, motivo))
                << motivo;
            ASSERT_EQ(fogli.size(), 2u);
            for (const auto& f : fogli) {
                const auto esito = controllo_dxf::Controlla(f);
                if (!esito.saltato) {
                    EXPECT_TRUE(esito.ok) << esito.log;
                }
            }
            continue;
        }
        ASSERT_TRUE(d.CalcolaCaso(c)) << d.EsitoCaso.Motivo;
        EXPECT_TRUE(d.EsitoCaso.Verificato);
        EXPECT_TRUE(d.EsitoCaso.VerificaParziale.empty()) << d.EsitoCaso.VerificaParziale;
        const auto& v = d.EsitoCaso.Verifiche;
        const auto ala = std::find_if(v.begin(), v.end(), [](const auto& x) {
            return x.Nome == "Colonna sotto la trave sotto le saldature dei fazzoletti sull'ala (spinta di metà "
                             "saldatura, anima compressa e tesa)";
        });
        ASSERT_NE(ala, v.end());
        EXPECT_NEAR(ala->Sollecitazione, 32141.2173, 1e-3);
        if (caso == 16)
            EXPECT_NEAR(ala->Resistenza, 435562.39, 0.01);
        const int32_t u = d.Nodo(n).VetUnioni[1].Ind;
        ASSERT_GE(u, 0);
        EXPECT_EQ(d.Unione(u).EnumUnione, caso == 18 ? UNI_UdfTM_18 : UNI_UdfTM_16);
        EXPECT_EQ(d.Unione(u).Ctv[1].Num, ctv);
        const auto& r = vantor::At(d.UnioniUdf, d.Unione(u).IndUnione).Dati;
        EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::Risultato24756), 12);
        EXPECT_EQ(r.Fazzoletto(), 8);
        EXPECT_EQ(r.ControventoCollegamento(1).Bulloni, 3);
        EXPECT_EQ(r.ControventoCollegamento(1).Diametro, 16);
        EXPECT_NEAR(r.EstremoCtv(1), 315.7716, 1e-3);
        EXPECT_NEAR(d.Asta(ctv).ConIn, 31.57716, 1e-4);
        EXPECT_FLOAT_EQ(d.Asta(b1).ConIn, 11.2f);
        if (caso == 18) {
            EXPECT_FLOAT_EQ(d.Asta(b2).ConIn, 11.2f);
            EXPECT_EQ(r.ControventoCollegamento(4).Bulloni, 3);
            EXPECT_NEAR(d.Asta(ctv2).ConIn, 31.57716, 1e-4);
        }
        TEsitoUnione e;
        std::string motivo;
        EXPECT_TRUE(RiprogettaUnione(d, d.Unione(u), e, motivo)) << motivo;
        EXPECT_TRUE(e.Verificato);
        const fs::path dir = fs::path(MOVRA_TEST_TMP) / "udf_elabora";
        fs::create_directories(dir);
        std::vector<fs::path> fogli;
        const std::string nome = caso == 18 ? "flange_ali_controventi" : "flangia_ala_controvento";
        ASSERT_TRUE(DocumentiUnione(d, d.Unione(u), dir / (nome + ".rtf"), dir / nome, fogli, motivo)) << motivo;
        ASSERT_EQ(fogli.size(), 2u);
        for (const auto& f : fogli) {
            const auto esito = controllo_dxf::Controlla(f);
            if (!esito.saltato) {
                EXPECT_TRUE(esito.ok) << esito.log;
            }
        }
    }
}

TEST(UdfElabora, FlangiaSullAnimaConControvento)
{
    auto l = Profilo("L 80x8", 80, 80, 8, 8, 10);
    l.Prof.Forma = 1;
    const struct {
        bool angolare;
        float M13;
    } casi[] = {{true, -300000}, {false, -300000}, {true, 600000}, {true, 0}, {true, 300000}};
    for (const auto& k : casi) {
        const bool angolare = k.angolare;
        TTelaio t;
        auto& d = t.d;
        d.Tipi.push_back(Profilo("HEB 300", 300, 300, 11, 19, 27));
        d.Tipi.push_back(angolare ? l : Profilo("HEB 100", 100, 100, 6, 10, 12));
        const int32_t n = t.Nodo(0, 0, 300);
        t.Asta(t.Nodo(0, 0, 0), n, 3, false);
        t.Asta(n, t.Nodo(0, 0, 600), 3, false);
        const int32_t b1 = t.Asta(n, t.Nodo(500, 0, 300), 2, true);
        const int32_t ctv = t.Asta(n, t.Nodo(300, 0, 0), 4, true);
        d.Asta(ctv).TipoElemMetallico = 2;
        for (auto* e : {&d.Asta(ctv).NiSoll, &d.Asta(ctv).NfSoll})
            e->p.N = 5000, e->n.N = -10000;
        d.CercAsteNodo_ElaboraSollecitazioni(n, false);
        ASSERT_EQ(d.Selez.Ctv.Num, 1);
        int32_t i1 = 0;
        for (int32_t i = 1; i <= d.Selez.Trv.Num; ++i)
            if (d.Selez.Trv.Elem[i].Num == b1)
                i1 = i, t.Forze(d.Selez.Trv.Elem[i], 0, 0, 10000, k.M13);
        t.Forze(d.Selez.Pil.Elem[1], -80000, 0, 0, 0);
        TDialoghi dl;
        dl.s->testi = {std::string("8")};
        TCasoUnione c;
        c.NumElem = n, c.TipoUnione = UNI_UdfTM_17, c.Direzione = 1, c.AstaPri1 = i1, c.TraCtv1 = 1;
        EXPECT_TRUE(KindProgettato(UNI_UdfTM_17));
        if (!angolare) {
            EXPECT_FALSE(d.CalcolaCaso(c));
            EXPECT_EQ(d.EsitoCaso.Motivo, "Flangia con controvento: ogni controvento deve essere un angolare singolo "
                                          "di cui l'unione conosca la sezione");
            EXPECT_TRUE(d.Unioni.empty());
            continue;
        }
        if (k.M13 > 300000) {
            EXPECT_FALSE(d.CalcolaCaso(c));
            EXPECT_EQ(d.EsitoCaso.Motivo.rfind("Fazzoletto del controvento sul lato dell'estensione della flangia: "
                                               "fazzoletto ed estensione si sovrappongono (controvento 1 sotto la trave",
                                               0),
                      0u)
                << d.EsitoCaso.Motivo;
            EXPECT_TRUE(d.Unioni.empty());
            continue;
        }
        ASSERT_TRUE(d.CalcolaCaso(c)) << d.EsitoCaso.Motivo;
        EXPECT_TRUE(d.EsitoCaso.Verificato);
        EXPECT_TRUE(d.EsitoCaso.VerificaParziale.empty()) << d.EsitoCaso.VerificaParziale;
        {
            // Sagging 30 kN m: a flush plate above the brace, so kept; a
            // record of the tag before reads as an extended plate.
            const int32_t u = d.Nodo(n).VetUnioni[c.Direzione].Ind;
            ASSERT_GE(u, 0);
            const auto& r = vantor::At(d.UnioniUdf, d.Unione(u).IndUnione).Dati;
            TDatiUdfTM::TFazzolettiFlangia z;
            ASSERT_TRUE(r.FazzolettiFlangia(z));
            EXPECT_EQ(z.Soluzione, k.M13 > 0 ? TDatiUdfTM::FlangiaRasa : TDatiUdfTM::FlangiaEstesa);
            TDatiUdfTM prima = r;
            prima.Scrivi<int32_t>(TDatiUdfTM::FirmaFazzolettiFlangia, TDatiUdfTM::VersioneFazzolettiFlangiaEstesa);
            ASSERT_TRUE(prima.FazzolettiFlangia(z));
            EXPECT_EQ(z.Soluzione, TDatiUdfTM::FlangiaEstesa);
            EXPECT_TRUE(prima.AnimaSottoFazzolettiVerificata());
            if (k.M13 > 0)
                continue;
        }
        // No moment either way: the extension away from the brace.
        if (k.M13 == 0)
            continue;
        const auto& v = d.EsitoCaso.Verifiche;
        const auto anima = std::find_if(v.begin(), v.end(), [](const auto& x) {
            return x.Nome == "Anima della colonna sotto la trave, inflessa dalle saldature dei fazzoletti (spinta di "
                             "metà saldatura, linee di plasticizzazione)";
        });
        ASSERT_NE(anima, v.end());
        EXPECT_NEAR(anima->Sollecitazione, 2916.8155, 1e-3);
        EXPECT_NEAR(anima->Resistenza, 24832.50, 0.01);
        const int32_t u = d.Nodo(n).VetUnioni[c.Direzione].Ind;
        ASSERT_GE(u, 0);
        EXPECT_EQ(d.Unione(u).Ctv[1].Num, ctv);
        const auto& r = vantor::At(d.UnioniUdf, d.Unione(u).IndUnione).Dati;
        EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::Risultato24756), 15);
        EXPECT_EQ(r.Fazzoletto(), 8);
        EXPECT_EQ(r.ControventoCollegamento(1).Bulloni, 2);
        EXPECT_EQ(r.ControventoCollegamento(1).Diametro, 20);
        EXPECT_FLOAT_EQ(r.GolaFazzolettoColonna(1), 3);
        EXPECT_NEAR(r.EstremoCtv(1), 182.1284, 1e-3);
        EXPECT_NEAR(d.Asta(ctv).ConIn, 18.21284, 1e-4);
        TDatiUdfTM::TFazzolettiFlangia z;
        ASSERT_TRUE(r.FazzolettiFlangia(z));
        EXPECT_TRUE(r.AnimaSottoFazzolettiVerificata());
        EXPECT_FLOAT_EQ(z.Lw[0], 190);
        EXPECT_FLOAT_EQ(z.Lv[0], 200);
        EXPECT_NEAR(z.H[0], 7071.068, 1e-2);
        TEsitoUnione e;
        std::string motivo;
        // A record designed before the web under the gussets was checked
        // keeps its sizes, and is to be designed again.
        TDatiUdfTM prima = r;
        prima.Scrivi<int32_t>(TDatiUdfTM::FirmaFazzolettiFlangia, TDatiUdfTM::VersioneFazzolettiFlangiaSenzaAnima);
        ASSERT_TRUE(prima.FazzolettiFlangia(z));
        EXPECT_FLOAT_EQ(z.Lv[0], 200);
        EXPECT_FALSE(prima.AnimaSottoFazzolettiVerificata());
        EXPECT_FALSE(RiprogettaUnioneTM(prima, e, motivo));
        EXPECT_NE(motivo.find("va ricalcolata"), std::string::npos) << motivo;
        TDatiUdfTM vecchio = r;
        vecchio.Scrivi<int32_t>(TDatiUdfTM::FirmaFazzolettiFlangia, 0);
        EXPECT_FALSE(vecchio.FazzolettiFlangia(z));
        EXPECT_FLOAT_EQ(z.Lw[0], 0);
        EXPECT_TRUE(RiprogettaUnione(d, d.Unione(u), e, motivo)) << motivo;
        EXPECT_TRUE(e.Verificato);
        EXPECT_TRUE(e.VerificaParziale.empty());
        const fs::path dir = fs::path(MOVRA_TEST_TMP) / "udf_elabora";
        fs::create_directories(dir);
        std::vector<fs::path> fogli;
        ASSERT_TRUE(DocumentiUnione(d, d.Unione(u), dir / "flangia_anima_controvento.rtf",
                                    dir / "flangia_anima_controvento", fogli, motivo))
            << motivo;
        ASSERT_EQ(fogli.size(), 2u);
        for (const auto& f : fogli) {
            const auto esito = controllo_dxf::Controlla(f);
            if (!esito.saltato) {
                EXPECT_TRUE(esito.ok) << esito.log;
            }
        }
    }
}

// Two IPE 300s on the two faces of a HEB 300's web, each with an L 80x8
// coming down to the joint under it, the node designed as the batch does:
// the side's chooser takes 19 with the other side's brace too, both
// gussets designed and kept, the web taking both back to back.
TEST(UdfElabora, FlangeSullAnimaConControventiDalNodo)
{
    auto l = Profilo("L 80x8", 80, 80, 8, 8, 10);
    l.Prof.Forma = 1;
    TTelaio t;
    auto& d = t.d;
    d.Tipi.push_back(Profilo("HEB 300", 300, 300, 11, 19, 27));
    d.Tipi.push_back(l);
    const int32_t n = t.Nodo(0, 0, 300);
    const int32_t p1 = t.Asta(t.Nodo(0, 0, 0), n, 3, false);
    const int32_t p2 = t.Asta(n, t.Nodo(0, 0, 600), 3, false);
    const int32_t b1 = t.Asta(n, t.Nodo(500, 0, 300), 2, true);
    const int32_t b2 = t.Asta(n, t.Nodo(-500, 0, 300), 2, true);
    // The batch reads the members' own forces: the beams hogging 30 kN m
    // with 100 kN, the column pressed by 800 kN.
    for (const int32_t a : {b1, b2, p1, p2})
        for (auto* e : {&d.Asta(a).NiSoll, &d.Asta(a).NfSoll})
            for (auto* q : {&e->p, &e->n}) {
                if (a == p1 || a == p2)
                    q->N = -80000;
                else
                    q->T13 = 10000, q->M13 = -300000;
            }
    const int32_t c1 = t.Asta(n, t.Nodo(300, 0, 0), 4, true);
    const int32_t c2 = t.Asta(n, t.Nodo(-300, 0, 0), 4, true);
    for (const int32_t c : {c1, c2}) {
        d.Asta(c).TipoElemMetallico = 2;
        for (auto* e : {&d.Asta(c).NiSoll, &d.Asta(c).NfSoll})
            e->p.N = 5000, e->n.N = -10000;
    }
    d.CercAsteNodo_ElaboraSollecitazioni(n, false);
    ASSERT_EQ(d.Selez.Ctv.Num, 2);
    std::string lato;
    for (const auto& a : UnioniAmmesseNodo(d, n))
        if (std::find(a.Tipi.begin(), a.Tipi.end(), UNI_UdfTM_19) != a.Tipi.end() && lato.empty())
            lato = a.Lato;
    ASSERT_FALSE(lato.empty());
    TDialoghi dl;
    dl.s->testi = {std::string("8")};
    TEsitoElaborazione e;
    ElaboraNodo(d, n, e, false, {{lato, UNI_UdfTM_19}});
    ASSERT_EQ(e.Progettati, 1) << (e.Messaggi.empty() ? "" : e.Messaggi[0]);
    int32_t u = -1;
    for (int32_t s = 0; s < 13 && u < 0; ++s)
        if (const int32_t i = d.Nodo(n).VetUnioni[s].Ind; i >= 0 && d.Unione(i).EnumUnione == UNI_UdfTM_19)
            u = i;
    ASSERT_GE(u, 0);
    const auto& un = d.Unione(u);
    std::vector<int32_t> travi{un.Travi[1].Num, un.Travi[2].Num}, ctv;
    std::sort(travi.begin(), travi.end());
    EXPECT_EQ(travi, (std::vector<int32_t>{std::min(b1, b2), std::max(b1, b2)}));
    const auto& r = vantor::At(d.UnioniUdf, un.IndUnione).Dati;
    EXPECT_TRUE(r.AnimaSottoFazzolettiVerificata());
    int gusset = 0;
    for (int k = 1; k <= 4; ++k)
        if (r.ControventoCollegamento(k).Bulloni > 0) {
            ++gusset;
            ctv.push_back(un.Ctv[k].Num);
            EXPECT_GT(r.GolaFazzolettoColonna(k), 0) << k;
        }
    EXPECT_EQ(gusset, 2);
    std::sort(ctv.begin(), ctv.end());
    EXPECT_EQ(ctv, (std::vector<int32_t>{std::min(c1, c2), std::max(c1, c2)}));
    TEsitoUnione es;
    std::string motivo;
    ASSERT_TRUE(RiprogettaUnione(d, un, es, motivo)) << motivo;
    EXPECT_TRUE(es.Verificato);
    const auto anima = std::find_if(es.Verifiche.begin(), es.Verifiche.end(), [](const auto& x) {
        return x.Nome == "Anima della colonna sotto la trave, inflessa dalle saldature dei fazzoletti (spinta di "
                         "metà saldatura, linee di plasticizzazione)";
    });
    ASSERT_NE(anima, es.Verifiche.end());
    // Both braces alike: twice one gusset's push on the web reduced by the
    // column's stress (anima_sotto_fazzoletti.py).
    EXPECT_NEAR(anima->Sollecitazione, 2 * 2916.8155, 2e-3);
    EXPECT_NEAR(anima->Resistenza, 24832.50, 0.01);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "udf_elabora";
    fs::create_directories(dir);
    std::vector<fs::path> fogli;
    ASSERT_TRUE(DocumentiUnione(d, un, dir / "flange_anima_controventi.rtf", dir / "flange_anima_controventi", fogli,
                                motivo))
        << motivo;
    ASSERT_EQ(fogli.size(), 2u);
    for (const auto& f : fogli) {
        const auto esito = controllo_dxf::Controlla(f);
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << esito.log;
        }
    }
}

// An IPE 300's end plate on a counter-plate across a HEB 300's flange
// tips, 50 kN·m and 100 kN, the column pressed by 800 kN
// (flangia_contropiastra.py): 20 mm; the beam stops at the flange tips
// beyond both plates; a beam on the web's other face does not load this
// joint's counter-plate.
TEST(UdfElabora, FlangiaSuContropiastra)
{
    for (const bool opposta : {false, true}) {
        TTelaio t;
        auto& d = t.d;
        d.Tipi.push_back(Profilo("HEB 300", 300, 300, 11, 19, 27));
        const int32_t n = t.Nodo(0, 0, 300);
        t.Asta(t.Nodo(0, 0, 0), n, 3, false);
        t.Asta(n, t.Nodo(0, 0, 600), 3, false);
        const int32_t b = t.Asta(n, t.Nodo(500, 0, 300), 2, true);
        if (opposta)
            t.Asta(n, t.Nodo(-500, 0, 300), 2, true);
        d.CercAsteNodo_ElaboraSollecitazioni(n, false);
        int32_t i1 = 0;
        for (int32_t i = 1; i <= d.Selez.Trv.Num; ++i)
            if (auto& e = d.Selez.Trv.Elem[i]; e.Num == b)
                i1 = i, t.Forze(e, 0, 0, 10000, 500000);
        ASSERT_GT(i1, 0);
        t.Forze(d.Selez.Pil.Elem[1], -80000, 0, 0, 0);
        TDialoghi dl;
        TCasoUnione c;
        c.NumElem = n, c.TipoUnione = UNI_UdfTM_36, c.Direzione = 3, c.AstaPri1 = i1;
        ASSERT_TRUE(d.CalcolaCaso(c)) << d.EsitoCaso.Motivo;
        EXPECT_TRUE(d.EsitoCaso.Verificato);
        const auto& v = d.EsitoCaso.Verifiche;
        ASSERT_EQ(v.size(), 5u);
        EXPECT_NEAR(v[0].Resistenza / 1e6, 85.441, 5e-4);
        EXPECT_EQ(v[4].Nome, "Saldature della contropiastra sulle ali della colonna");
        const int32_t u = d.Nodo(n).VetUnioni[3].Ind;
        ASSERT_GE(u, 0);
        EXPECT_EQ(d.Unione(u).EnumUnione, UNI_UdfTM_36);
        const auto& r = vantor::At(d.UnioniUdf, d.Unione(u).IndUnione).Dati;
        EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::Risultato24756), 20);
        EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::Risultato24772), 40);
        // The counter-plate's sizes kept with their tag (hp + 100 long, the
        // column's depth across, as thick as the plate, fillets 3); a record
        // written before they were kept knows none.
        TDatiUdfTM::TContropiastra cp;
        ASSERT_TRUE(r.Contropiastra(cp));
        EXPECT_FLOAT_EQ(cp.Lunghezza, 480);
        EXPECT_FLOAT_EQ(cp.Larghezza, 300);
        EXPECT_FLOAT_EQ(cp.Spessore, 20);
        EXPECT_FLOAT_EQ(cp.Gola, 3);
        TDatiUdfTM vecchio = r;
        vecchio.Scrivi<int32_t>(TDatiUdfTM::FirmaContropiastra, 0);
        EXPECT_FALSE(vecchio.Contropiastra(cp));
        EXPECT_FLOAT_EQ(cp.Lunghezza, 0);
        // Half the flanges' width from the node, then both plates.
        EXPECT_FLOAT_EQ(d.Asta(b).ConIn, 15.0f + 4.0f);
        TEsitoUnione e;
        std::string motivo;
        EXPECT_TRUE(RiprogettaUnione(d, d.Unione(u), e, motivo)) << motivo;
        EXPECT_TRUE(e.Verificato);
        if (opposta)
            continue;
        const fs::path dir = fs::path(MOVRA_TEST_TMP) / "udf_elabora";
        fs::create_directories(dir);
        std::vector<fs::path> fogli;
        ASSERT_TRUE(DocumentiUnione(d, d.Unione(u), dir / "flangia_contropiastra.rtf", dir / "flangia_contropiastra",
                                    fogli, motivo))
            << motivo;
        ASSERT_EQ(fogli.size(), 1u);
        const auto esito = controllo_dxf::Controlla(fogli[0]);
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << esito.log;
        }
    }
}

TEST(UdfElabora, FlangiaTraTraviInLinea)
{
    // 80 kN·m and 100 kN, and the beams' axial force checked with the
    // moment (flangia_estesa.py): 30 kN holds at 15 mm (0.9502), 60 kN
    // takes 20 mm (0.7587). A moment that also turns the other way (the
    // least envelope's M13, `Mn`) is checked on the shear row: 40 kN·m
    // holds at 15 mm (0.7899), 60 kN·m takes 20 mm (0.9235; it was designed
    // at 15 mm for the larger moment alone).
    const struct {
        float N;
        int32_t spessore;
        float concio;
        double interazione;
        float Mn = 800000;
        double opposto = 0;
    } casi[] = {{0, 15, 1.5f, 0},
                {3000, 15, 1.5f, 0.9502},
                {-6000, 20, 2.0f, 0.7587},
                {0, 15, 1.5f, 0, -400000, 0.7899},
                {0, 20, 2.0f, 0, -600000, 0.9235}};
    for (const auto& k : casi) {
        TTelaio t;
        auto& d = t.d;
        const int32_t n = t.Nodo(0, 0, 300);
        const int32_t a = t.Asta(n, t.Nodo(500, 0, 300), 2, true);
        const int32_t b = t.Asta(t.Nodo(-500, 0, 300), n, 2, true);
        d.CercAsteNodo_ElaboraSollecitazioni(n, false);
        t.Forze(d.Selez.Trv.Elem[1], k.N, 0, 10000, 800000);
        d.Selez.Trv.Elem[1].Soll.n.M13 = k.Mn;
        TDialoghi dl;
        TCasoUnione c;
        c.NumElem = n, c.TipoUnione = UNI_UdfTM_07, c.Direzione = 1, c.AstaPri1 = 1, c.AstaPri2 = 2;
        ASSERT_TRUE(d.CalcolaCaso(c)) << k.N;
        const auto& u = d.Unione(d.Nodo(n).VetUnioni[1].Ind);
        EXPECT_EQ(vantor::At(d.UnioniUdf, u.IndUnione).Dati.Leggi<int32_t>(TDatiUdfTM::Risultato24756), k.spessore);
        EXPECT_FLOAT_EQ(d.Asta(a).ConIn, k.concio);
        EXPECT_FLOAT_EQ(d.Asta(b).ConFi, k.concio);
        EXPECT_FLOAT_EQ(d.Asta(a).TagliaInV, 0);
        const auto& v = d.EsitoCaso.Verifiche;
        ASSERT_EQ(v.size(), k.N == 0 && k.opposto == 0 ? 3u : 4u) << k.N;
        if (k.N != 0) {
            EXPECT_EQ(v[3].Nome, "Interazione di momento e sforzo normale");
            EXPECT_NEAR(v[3].Sollecitazione, k.interazione, 5e-4) << k.N;
        }
        if (k.opposto != 0) {
            EXPECT_EQ(v[3].Nome, "Momento di segno opposto, fila inferiore tesa");
            EXPECT_NEAR(v[3].Sollecitazione / v[3].Resistenza, k.opposto, 5e-4) << k.Mn;
        }
    }
}

// The model's code reaches the designers (designers/riferimenti/
// flangia_esistente_passi.py): 72 kN·m and 100 kN take 15 mm under NTC 2018
// (12 mm gives 69.44 kN·m) and under the Eurocodes, whose Italian annex
// keeps NTC's factors. The stored joint designed again under its model's
// code, or the other, comes out as stored.
TEST(UdfElabora, FlangiaTraTraviSecondoLaNormativa)
{
    const struct {
        vantor::TNormativa norma, altra;
        int32_t spessore;
        double MRd, rapporto;
    } casi[] = {{vantor::TNormativa::DM2018, vantor::TNormativa::Eurocodici, 15, 93.05, 72.0 / 93.05},
                {vantor::TNormativa::Eurocodici, vantor::TNormativa::DM2018, 15, 93.05, 72.0 / 93.05}};
    for (const auto& k : casi) {
        TTelaio t;
        auto& d = t.d;
        t.m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa = k.norma;
        const int32_t n = t.Nodo(0, 0, 300);
        t.Asta(n, t.Nodo(500, 0, 300), 2, true);
        t.Asta(t.Nodo(-500, 0, 300), n, 2, true);
        d.CercAsteNodo_ElaboraSollecitazioni(n, false);
        t.Forze(d.Selez.Trv.Elem[1], 0, 0, 10000, 720000);
        TDialoghi dl;
        TCasoUnione c;
        c.NumElem = n, c.TipoUnione = UNI_UdfTM_07, c.Direzione = 1, c.AstaPri1 = 1, c.AstaPri2 = 2;
        ASSERT_TRUE(d.CalcolaCaso(c)) << int(k.norma);
        const auto& u = d.Unione(d.Nodo(n).VetUnioni[1].Ind);
        EXPECT_EQ(vantor::At(d.UnioniUdf, u.IndUnione).Dati.Leggi<int32_t>(TDatiUdfTM::Risultato24756), k.spessore);
        const auto& v = d.EsitoCaso.Verifiche;
        ASSERT_FALSE(v.empty());
        EXPECT_NEAR(v[0].Resistenza / 1e6, k.MRd, 5e-3) << int(k.norma);
        EXPECT_NEAR(v[0].Sollecitazione / v[0].Resistenza, k.rapporto, 5e-4) << int(k.norma);
        TEsitoUnione e;
        std::string motivo;
        EXPECT_TRUE(RiprogettaUnione(d, u, e, motivo)) << motivo;
        t.m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa = k.altra;
        EXPECT_TRUE(RiprogettaUnione(d, u, e, motivo)) << int(k.altra) << motivo;
    }
}

// The end plate designed at 80 kN·m and 100 kN (15 mm) and stored, then
// checked as it is at the steps of a seismic assessment
// (designers/riferimenti/flangia_esistente_passi.py): M = 30 + 100 λ kN·m,
// V = 60 + 40 λ kN at λ 0.5 and 0.8 (0.8598, 1.1822; capacity 0.6305); its
// bolts over FC 1.35 (0.9407); under the Eurocodes the same (0.8598); a step
// whose moment turns the other way, -60 kN·m, on the shear row (1.1848);
// a joint of another kind is not computed.
TEST(UdfElabora, FlangiaSalvataVerificataAiPassi)
{
    TTelaio t;
    auto& d = t.d;
    const int32_t n = t.Nodo(0, 0, 300);
    t.Asta(n, t.Nodo(500, 0, 300), 2, true);
    t.Asta(t.Nodo(-500, 0, 300), n, 2, true);
    d.CercAsteNodo_ElaboraSollecitazioni(n, false);
    t.Forze(d.Selez.Trv.Elem[1], 0, 0, 10000, 800000);
    TDialoghi dl;
    TCasoUnione c;
    c.NumElem = n, c.TipoUnione = UNI_UdfTM_07, c.Direzione = 1, c.AstaPri1 = 1, c.AstaPri2 = 2;
    ASSERT_TRUE(d.CalcolaCaso(c));
    const auto& u = d.Unione(d.Nodo(n).VetUnioni[1].Ind);
    const TDatiUdfTM rec = vantor::At(d.UnioniUdf, u.IndUnione).Dati;
    ASSERT_EQ(rec.Leggi<int32_t>(TDatiUdfTM::Risultato24756), 15);
    // The solver's sagging moment the joint was designed for is negative
    // in the record's sense (positive where it pulls the top flange).
    ASSERT_LT(rec.Estremo(1, 1).Minimo, 0);
    const auto passo = [](double lamda) {
        TForzePassoUnione f;
        f.Mmax = f.Mmin = -(3000 + lamda * 10000);
        f.V = 6000 + lamda * 4000;
        return f;
    };
    const struct {
        double lamda, FC;
        vantor::TNormativa norma;
        double rapporto;
        bool tiene;
    } casi[] = {{0.5, 1, vantor::TNormativa::DM2018, 0.8598, true},
                {0.8, 1, vantor::TNormativa::DM2018, 1.1822, false},
                {0.5, 1.35, vantor::TNormativa::DM2018, 0.9407, true},
                {0.5, 1, vantor::TNormativa::Eurocodici, 0.8598, true}};
    std::vector<double> lamde, rapporti;
    for (const auto& k : casi) {
        const auto v = VerificaUnioneTMPasso(rec, passo(k.lamda), k.FC, k.norma);
        ASSERT_TRUE(v.Calcolata) << v.Messaggio;
        EXPECT_NEAR(v.Rapporto, k.rapporto, 5e-4) << k.lamda << " " << k.FC;
        EXPECT_EQ(v.Soddisfatta(), k.tiene);
        if (k.FC == 1 && k.norma == vantor::TNormativa::DM2018)
            lamde.push_back(k.lamda), rapporti.push_back(v.Rapporto);
    }
    EXPECT_NEAR(progettisti::CapacitaUnionePerInterpolazione(lamde, rapporti), 0.6305, 5e-4);
    // Nothing of the stored joint changes under the checks.
    EXPECT_TRUE(rec == vantor::At(d.UnioniUdf, u.IndUnione).Dati);

    TForzePassoUnione inverso;
    inverso.Mmax = 6000, inverso.Mmin = 0, inverso.V = 10000;
    const auto v = VerificaUnioneTMPasso(rec, inverso, 1, vantor::TNormativa::DM2018);
    ASSERT_TRUE(v.Calcolata) << v.Messaggio;
    EXPECT_EQ(v.Governante, "Momento di segno opposto, fila inferiore tesa");
    EXPECT_NEAR(v.Rapporto, 1.1848, 5e-4);

    TForzePassoUnione nan;
    nan.V = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(VerificaUnioneTMPasso(rec, nan, 1, vantor::TNormativa::DM2018).Calcolata);
    TDatiUdfTM base;
    base.Scrivi<uint8_t>(TDatiUdfTM::SottoTipo, 1);
    base.Scrivi<uint8_t>(TDatiUdfTM::Progettato, 1);
    const auto b = VerificaUnioneTMPasso(base, passo(0.5), 1, vantor::TNormativa::DM2018);
    EXPECT_FALSE(b.Calcolata);
    EXPECT_FALSE(b.Messaggio.empty());
}

// The flange splice of a HEB 240 on a HEB 300 (designers/riferimenti/
// flangia_colonna.py, case A: 80 kN·m, N from -600 to +50 kN, 60 kN): two
// 25 mm plates with four M24, the record's variant 2 with both plates'
// 50 mm, each column's end 2.5 cm short of the node, whichever column the
// case names first; reopened, designed again; 250 kN·m, a column of no I
// profile, a missing column: refused, nothing registered; the batch run
// finds the pair (too different for cover plates) and designs it.
TEST(UdfElabora, FlangiaFraDueColonne)
{
    const auto telaio = [](TTelaio& t, int32_t tipoSotto, float M) {
        auto& d = t.d;
        d.Tipi.push_back(Profilo("HEB 300", 300, 300, 11, 19, 27));
        d.Tipi.push_back(Profilo("HEB 240", 240, 240, 10, 17, 21));
        const int32_t n = t.Nodo(0, 0, 300);
        const int32_t sotto = t.Asta(t.Nodo(0, 0, 0), n, tipoSotto, false);
        const int32_t sopra = t.Asta(n, t.Nodo(0, 0, 600), 4, false);
        for (const int32_t a : {sotto, sopra})
            for (auto* e : {&d.Asta(a).NiSoll, &d.Asta(a).NfSoll}) {
                e->p.N = 5000, e->n.N = -60000;
                for (auto* q : {&e->p, &e->n})
                    q->T13 = 6000, q->M13 = M;
            }
        return std::array<int32_t, 3>{n, sotto, sopra};
    };
    for (const bool rovescio : {false, true}) {
        TTelaio t;
        auto& d = t.d;
        const auto [n, sotto, sopra] = telaio(t, 3, 800000);
        d.CercAsteNodo_ElaboraSollecitazioni(n, false);
        ASSERT_EQ(d.Selez.Pil.Num, 2);
        // The lower column's place in the node's list.
        const int32_t i = d.Selez.Pil.Elem[1].Num == sotto ? 1 : 2;
        TDialoghi dl;
        TCasoUnione c;
        c.NumElem = n, c.Direzione = 1, c.TipoUnione = UNI_UdfTM_04;
        c.AstaPri1 = rovescio ? 3 - i : i, c.AstaPri2 = rovescio ? i : 3 - i;
        ASSERT_TRUE(d.CalcolaCaso(c)) << d.EsitoCaso.Motivo;
        EXPECT_TRUE(d.EsitoCaso.Verificato);
        const auto& u = d.Unione(d.Nodo(n).VetUnioni[0].Ind);
        EXPECT_EQ(u.EnumUnione, UNI_UdfTM_04);
        EXPECT_EQ(u.Pilastri[1].Num, sopra);
        EXPECT_EQ(u.Pilastri[2].Num, sotto);
        const auto& r = vantor::At(d.UnioniUdf, u.IndUnione).Dati;
        EXPECT_TRUE(r.Designed());
        EXPECT_EQ(r.Leggi<uint8_t>(TDatiUdfTM::VarianteFlangia), 2);
        EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::Larghezza), 50);
        EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::DiametroBullone), 24);
        EXPECT_EQ(r.Leggi<uint8_t>(TDatiUdfTM::NumBulloni), 4);
        EXPECT_FLOAT_EQ(r.Leggi<float>(TDatiUdfTM::ProfiloH1), 300);
        EXPECT_FLOAT_EQ(r.Leggi<float>(TDatiUdfTM::ProfiloH2), 240);
        EXPECT_FLOAT_EQ(d.Asta(sotto).ConFi, 2.5f);
        EXPECT_FLOAT_EQ(d.Asta(sopra).ConIn, 2.5f);
        const auto voce = [&](const std::string& nome) {
            const auto& v = d.EsitoCaso.Verifiche;
            const auto k = std::find_if(v.begin(), v.end(), [&](const auto& x) { return x.Nome == nome; });
            EXPECT_NE(k, v.end()) << nome;
            return k != v.end() ? k->Sollecitazione / k->Resistenza : -1.0;
        };
        const std::string tstub = "Riga di bulloni tesa: flangia della colonna superiore (T-stub)";
        EXPECT_NEAR(voce(tstub), 0.98196, 5e-5);
        ASSERT_TRUE(CalcolaParticolare(d, d.Nodo(n).VetUnioni[0].Ind, false)) << d.EsitoCaso.Motivo;
        EXPECT_TRUE(d.EsitoCaso.Verificato);
        EXPECT_NEAR(voce(tstub), 0.98196, 5e-5);
        EXPECT_EQ(d.Unioni.size(), 1u);
        EXPECT_FLOAT_EQ(d.Asta(sotto).ConFi, 2.5f);
    }
    // Beyond every plate; a lower column of no I profile (a channel); a
    // single column named.
    for (int caso = 0; caso < 3; ++caso) {
        TTelaio t;
        auto& d = t.d;
        auto upn = Profilo("UPN 300", 300, 100, 10, 16, 16);
        upn.Prof.Forma = 14;
        const auto [n, sotto, sopra] = telaio(t, caso == 1 ? 5 : 3, caso == 0 ? 2500000 : 800000);
        d.Tipi.push_back(upn);
        d.CercAsteNodo_ElaboraSollecitazioni(n, false);
        TDialoghi dl;
        TCasoUnione c;
        c.NumElem = n, c.Direzione = 1, c.TipoUnione = UNI_UdfTM_04, c.AstaPri1 = 1, c.AstaPri2 = caso == 2 ? 0 : 2;
        EXPECT_FALSE(d.CalcolaCaso(c)) << caso;
        const char* testo[] = {"Nessuno spessore delle flange e nessun diametro dei bulloni verificano il giunto",
                               "Giunto flangiato fra colonne: previsto per profili a doppio T (I o H)",
                               "Giunto flangiato: servono le due colonne al nodo"};
        EXPECT_TRUE(dl.s->HaMostrato(testo[caso])) << caso;
        EXPECT_FALSE(d.EsitoCaso.Verificato);
        EXPECT_EQ(d.PrimaUnione(n), -1) << caso;
        EXPECT_TRUE(d.UnioniUdf.empty()) << caso;
        EXPECT_FLOAT_EQ(d.Asta(sotto).ConFi, 0) << caso;
        EXPECT_FLOAT_EQ(d.Asta(sopra).ConIn, 0) << caso;
    }
    TTelaio t;
    auto& d = t.d;
    const auto [n, sotto, sopra] = telaio(t, 3, 800000);
    d.Nodo(n).NodoPoss = true;
    TDialoghi dl;
    const auto e = UDF_Elaborazione(d);
    EXPECT_EQ(e.Progettati, 1);
    EXPECT_EQ(e.Rifiutati, 0);
    ASSERT_EQ(d.Unioni.size(), 1u);
    EXPECT_EQ(d.Unioni[0].EnumUnione, UNI_UdfTM_04);
    EXPECT_EQ(d.Unioni[0].Pilastri[2].Num, sotto);
    EXPECT_FLOAT_EQ(d.Asta(sopra).ConIn, 2.5f);
}

// The head offered where the admission offers it: a beam on a flange of
// the column (along y) takes it, a beam on its web (along x) does not.
static bool TestaOfferta(TUdf_Dati& d, int32_t n)
{
    bool offerta = false;
    for (const auto& a : UnioniAmmesseNodo(d, n))
        offerta = offerta || std::find(a.Tipi.begin(), a.Tipi.end(), UNI_UdfTM_14) != a.Tipi.end();
    d.CercAsteNodo_ElaboraSollecitazioni(n, false);
    return offerta;
}

// An IPE 300 ending on the head of a HEB 240, on a flange of the column as
// the admission offers it (designers/riferimenti/testa_colonna.py, case
// A): the column's forces at its top are the joint's, 400 kN down, 150 kN
// up, 60 kN along the beam and 15 kN across: a plate 10 mm, 4 M16; the
// column stops under the beam and its plate (31 cm), the beam reaches the
// plate's end 17 cm beyond the node. The force across reaches the beam's
// lower flange: verified in part, that way left to be checked apart
// (riferimenti/testa_forza_trasversale.py), with no force across verified
// in full. Reopened it is the same; a record stored without the column's
// forces is refused; a beam's shear larger than the column's compression
// is the reaction; a column bent at its top is refused.
TEST(UdfElabora, TraveInTestaAllaColonna)
{
    {
        TTelaio t;
        t.d.Tipi.push_back(Profilo("HEB 240", 240, 240, 10, 17, 21));
        const int32_t n = t.Nodo(0, 0, 300);
        t.Asta(t.Nodo(0, 0, 0), n, 3, false);
        t.Asta(n, t.Nodo(600, 0, 300), 2, true);
        t.d.CercAsteNodo_ElaboraSollecitazioni(n, false);
        EXPECT_FALSE(TestaOfferta(t.d, n));
    }
    TTelaio t;
    auto& d = t.d;
    d.Tipi.push_back(Profilo("HEB 240", 240, 240, 10, 17, 21));
    const int32_t n = t.Nodo(0, 0, 300);
    const int32_t col = t.Asta(t.Nodo(0, 0, 0), n, 3, false);
    const int32_t trave = t.Asta(n, t.Nodo(0, 600, 300), 2, true);
    for (auto* e : {&d.Asta(col).NiSoll, &d.Asta(col).NfSoll}) {
        e->p.N = 15000, e->n.N = -40000;
        for (auto* q : {&e->p, &e->n})
            q->T13 = 6000, q->T12 = 1500;
    }
    d.CercAsteNodo_ElaboraSollecitazioni(n, false);
    ASSERT_EQ(d.Selez.Pil.Num, 1);
    ASSERT_EQ(d.Selez.Trv.Num, 1);
    EXPECT_TRUE(TestaOfferta(d, n));
    TDialoghi dl;
    TCasoUnione c;
    c.NumElem = n, c.TipoUnione = UNI_UdfTM_14, c.AstaPri1 = 1;
    const std::string parziale = "non verificato il passaggio della forza trasversale di 15,00 kN dall'ala inferiore "
                                 "nella trave (flessione dell'anima fuori dal suo piano o torsione della trave, "
                                 "secondo i ritegni della trave): da verificare a parte";
    ASSERT_TRUE(d.CalcolaCaso(c)) << d.EsitoCaso.Motivo;
    EXPECT_FALSE(d.EsitoCaso.Verificato);
    EXPECT_EQ(d.EsitoCaso.VerificaParziale, parziale);
    const int32_t i = d.Nodo(n).VetUnioni[1].Ind;
    const auto& u = d.Unione(i);
    EXPECT_EQ(u.EnumUnione, UNI_UdfTM_14);
    EXPECT_EQ(u.Pilastri[1].Num, col);
    EXPECT_EQ(u.Travi[1].Num, trave);
    const auto& r = vantor::At(d.UnioniUdf, u.IndUnione).Dati;
    EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::SpessorePiastraTesta), 10);
    EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::DiametroBullone), 16);
    EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::Lunghezza), 340);
    EXPECT_FLOAT_EQ(u.FlaHsupD, 31);
    EXPECT_FLOAT_EQ(d.Asta(col).ConFi, 31);
    EXPECT_FLOAT_EQ(d.Asta(trave).ConIn, -17);
    const auto voce = [&](const std::string& nome) {
        const auto& v = d.EsitoCaso.Verifiche;
        const auto k = std::find_if(v.begin(), v.end(), [&](const auto& x) { return x.Nome == nome; });
        EXPECT_NE(k, v.end()) << nome;
        return k != v.end() ? k->Sollecitazione / k->Resistenza : -1.0;
    };
    for (int volta = 0; volta < 2; ++volta) {
        EXPECT_NEAR(voce("Anima della trave sotto la reazione (forza locale)"), 0.83827, 5e-5) << volta;
        EXPECT_NEAR(voce("Riga di bulloni tesa: ala della trave (T-stub)"), 0.68426, 5e-5) << volta;
        EXPECT_NEAR(voce("Saldature delle ali della colonna (per mm)"), 0.25123, 5e-5) << volta;
        EXPECT_NEAR(voce("Saldature dell'anima della colonna (per mm)"), 0.26096, 5e-5) << volta;
        if (volta == 0)
            ASSERT_TRUE(CalcolaParticolare(d, i, false)) << d.EsitoCaso.Motivo;
    }
    EXPECT_FALSE(d.EsitoCaso.Verificato);
    EXPECT_EQ(d.EsitoCaso.VerificaParziale, parziale);
    {
        TEsitoUnione e;
        std::string motivo;
        EXPECT_TRUE(RiprogettaUnioneTM(r, e, motivo)) << motivo;
        EXPECT_EQ(e.VerificaParziale, parziale);
        EXPECT_FALSE(e.Verificato);
    }
    EXPECT_EQ(d.Unioni.size(), 1u);
    EXPECT_FLOAT_EQ(d.Asta(col).ConFi, 31);
    // No force across: the same head verified in full.
    {
        TTelaio s;
        s.d.Tipi.push_back(Profilo("HEB 240", 240, 240, 10, 17, 21));
        const int32_t m = s.Nodo(0, 0, 300);
        const int32_t k = s.Asta(s.Nodo(0, 0, 0), m, 3, false);
        s.Asta(m, s.Nodo(0, 600, 300), 2, true);
        for (auto* e : {&s.d.Asta(k).NiSoll, &s.d.Asta(k).NfSoll}) {
            e->p.N = 15000, e->n.N = -40000;
            for (auto* q : {&e->p, &e->n})
                q->T13 = 6000;
        }
        s.d.CercAsteNodo_ElaboraSollecitazioni(m, false);
        TCasoUnione cs = c;
        cs.NumElem = m;
        ASSERT_TRUE(s.d.CalcolaCaso(cs)) << s.d.EsitoCaso.Motivo;
        EXPECT_TRUE(s.d.EsitoCaso.Verificato);
        EXPECT_TRUE(s.d.EsitoCaso.VerificaParziale.empty());
    }
    vantor::At(d.UnioniUdf, u.IndUnione).Dati.Scrivi<int32_t>(TDatiUdfTM::FirmaTesta, 0);
    EXPECT_FALSE(CalcolaParticolare(d, i, false));
    EXPECT_EQ(d.EsitoCaso.Motivo,
              "Forze della colonna non salvate con l'unione: l'unione va ricalcolata dalle sollecitazioni del modello");
    // The beam's shear of 450 kN above the column's 400 kN of compression:
    // the web takes the larger.
    for (auto* q : {&d.Asta(trave).NiSoll.p, &d.Asta(trave).NiSoll.n})
        q->T13 = 45000;
    d.AzzeraUnioneNodo(n);
    d.CercAsteNodo_ElaboraSollecitazioni(n, false);
    ASSERT_TRUE(d.CalcolaCaso(c)) << d.EsitoCaso.Motivo;
    EXPECT_NEAR(voce("Anima della trave sotto la reazione (forza locale)"), 0.94305, 5e-5);
    // A column bent at its top, 1.5 kN·m: refused, nothing registered anew.
    for (auto* e : {&d.Asta(col).NiSoll, &d.Asta(col).NfSoll})
        for (auto* q : {&e->p, &e->n})
            q->M13 = 15000;
    d.AzzeraUnioneNodo(n);
    const auto unioni = d.Unioni.size();
    d.CercAsteNodo_ElaboraSollecitazioni(n, false);
    EXPECT_FALSE(d.CalcolaCaso(c));
    EXPECT_TRUE(dl.s->HaMostrato("Testa di colonna: la colonna ha in testa un momento di 1,50 kNm, che l'unione (un "
                                 "appoggio) non trasmette"));
    EXPECT_EQ(d.Unioni.size(), unioni);
}

// The same head on a seat (designers/riferimenti/testa_colonna.py, case
// E): registered as its own kind with the stiffeners' checks in place of
// the bare web's, the end pieces as the bare head's; kept on recalculation.
TEST(UdfElabora, TraveInTestaAllaColonnaConSedia)
{
    TTelaio t;
    auto& d = t.d;
    d.Tipi.push_back(Profilo("HEB 240", 240, 240, 10, 17, 21));
    const int32_t n = t.Nodo(0, 0, 300);
    const int32_t col = t.Asta(t.Nodo(0, 0, 0), n, 3, false);
    const int32_t trave = t.Asta(n, t.Nodo(600, 0, 300), 2, true);
    for (auto* e : {&d.Asta(col).NiSoll, &d.Asta(col).NfSoll}) {
        e->p.N = 15000, e->n.N = -40000;
        for (auto* q : {&e->p, &e->n})
            q->T13 = 6000, q->T12 = 1500;
    }
    d.CercAsteNodo_ElaboraSollecitazioni(n, false);
    TDialoghi dl;
    TCasoUnione c;
    c.NumElem = n, c.TipoUnione = UNI_UdfTM_27, c.AstaPri1 = 1;
    // Designed, so the steel window offers it where it is admitted.
    EXPECT_TRUE(KindProgettato(UNI_UdfTM_27));
    ASSERT_TRUE(d.CalcolaCaso(c)) << d.EsitoCaso.Motivo;
    // The seat's stiffeners bear on the lower flange; the force across
    // (15 kN) goes on into the beam unchecked as on the bare head.
    EXPECT_FALSE(d.EsitoCaso.Verificato);
    EXPECT_NE(d.EsitoCaso.VerificaParziale.find("forza trasversale di 15,00 kN"), std::string::npos);
    const int32_t i = d.Nodo(n).VetUnioni[1].Ind;
    const auto& u = d.Unione(i);
    EXPECT_EQ(u.EnumUnione, UNI_UdfTM_27);
    EXPECT_FLOAT_EQ(d.Asta(col).ConFi, 31);
    EXPECT_FLOAT_EQ(d.Asta(trave).ConIn, -17);
    const auto voce = [&](const std::string& nome) {
        const auto& v = d.EsitoCaso.Verifiche;
        const auto k = std::find_if(v.begin(), v.end(), [&](const auto& x) { return x.Nome == nome; });
        return k != v.end() ? k->Sollecitazione / k->Resistenza : -1.0;
    };
    for (int volta = 0; volta < 2; ++volta) {
        EXPECT_NEAR(voce("Irrigidimenti della sedia sotto la reazione (instabilità)"), 0.34985, 5e-5) << volta;
        EXPECT_NEAR(voce("Saldature degli irrigidimenti sull'anima (per mm)"), 0.28693, 5e-5) << volta;
        EXPECT_EQ(voce("Anima della trave sotto la reazione (forza locale)"), -1.0) << volta;
        if (volta == 0)
            ASSERT_TRUE(CalcolaParticolare(d, i, false)) << d.EsitoCaso.Motivo;
    }
    EXPECT_EQ(d.Unioni.size(), 1u);
}

// The head of TraveInTestaAllaColonna with an L 80x8 coming down to it at
// 45° on the beam's side (designers/riferimenti/testa_controvento.py, case
// A), the beam on a flange of the column as the admission offers it: the
// column's 100 kN down and 10 kN along, the brace's 50 kN pull and
// 100 kN push; its gusset, 8 mm as asked, under the plate lengthened to
// 700 mm. The column stops under the beam and its plate (31 cm), the beam
// reaches the plate's end (35 cm), the brace ends 45.719 cm from the node
// along its member. Reopened it is the same; the batch run designs it at
// the node; a brace on the column's other side is refused, nothing
// registered.
TEST(UdfElabora, TraveInTestaAllaColonnaConControvento)
{
    auto l = Profilo("L 80x8", 80, 80, 8, 8, 10);
    l.Prof.Forma = 1;
    for (const bool batch : {false, true}) {
        TTelaio t;
        auto& d = t.d;
        d.Tipi.push_back(Profilo("HEB 240", 240, 240, 10, 17, 21));
        d.Tipi.push_back(l);
        const int32_t n = t.Nodo(0, 0, 300);
        const int32_t col = t.Asta(t.Nodo(0, 0, 0), n, 3, false);
        const int32_t trave = t.Asta(n, t.Nodo(0, 600, 300), 2, true);
        const int32_t ctv = t.Asta(n, t.Nodo(0, 300, 0), 4, true);
        d.Asta(ctv).TipoElemMetallico = 2;
        for (auto* e : {&d.Asta(col).NiSoll, &d.Asta(col).NfSoll}) {
            e->p.N = e->n.N = -10000;
            for (auto* q : {&e->p, &e->n})
                q->T13 = 1000;
        }
        for (auto* e : {&d.Asta(ctv).NiSoll, &d.Asta(ctv).NfSoll})
            e->p.N = 5000, e->n.N = -10000;
        TDialoghi dl;
        dl.s->testi = {std::string("8")};
        if (batch) {
            d.Nodo(n).NodoPoss = true;
            const auto e = UDF_Elaborazione(d);
            EXPECT_EQ(e.Progettati, 1);
            EXPECT_EQ(e.Rifiutati, 0);
            EXPECT_TRUE(e.Messaggi.empty()) << e.Messaggi.front();
        } else {
            d.CercAsteNodo_ElaboraSollecitazioni(n, false);
            ASSERT_EQ(d.Selez.Ctv.Num, 1);
            EXPECT_FLOAT_EQ(d.Selez.Ctv.Elem[1].Alzo, -45);
            const auto ammesse = UnioniAmmesseNodo(d, n);
            bool offerta = false;
            for (const auto& a : ammesse)
                offerta = offerta || std::find(a.Tipi.begin(), a.Tipi.end(), UNI_UdfTM_15) != a.Tipi.end();
            EXPECT_TRUE(offerta);
            d.CercAsteNodo_ElaboraSollecitazioni(n, false);
            TCasoUnione c;
            c.NumElem = n, c.TipoUnione = UNI_UdfTM_15, c.AstaPri1 = 1, c.TraCtv1 = 1;
            EXPECT_TRUE(KindProgettato(UNI_UdfTM_15));
            ASSERT_TRUE(d.CalcolaCaso(c)) << d.EsitoCaso.Motivo;
            EXPECT_TRUE(d.EsitoCaso.Verificato);
        }
        ASSERT_EQ(d.Unioni.size(), 1u);
        const int32_t i = d.Nodo(n).VetUnioni[1].Ind;
        const auto& u = d.Unione(i);
        EXPECT_EQ(u.EnumUnione, UNI_UdfTM_15);
        EXPECT_EQ(u.Pilastri[1].Num, col);
        EXPECT_EQ(u.Travi[1].Num, trave);
        EXPECT_EQ(u.Ctv[1].Num, ctv);
        const auto& r = vantor::At(d.UnioniUdf, u.IndUnione).Dati;
        EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::SpessorePiastraTesta), 10);
        EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::DiametroBullone), 16);
        EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::Lunghezza), 700);
        EXPECT_EQ(r.Fazzoletto(), 8);
        EXPECT_EQ(r.ControventoCollegamento(1).Bulloni, 3);
        EXPECT_EQ(r.ControventoCollegamento(1).Diametro, 16);
        EXPECT_EQ(r.GolaFazzolettoColonna(1), 3);
        EXPECT_NEAR(r.EstremoCtv(1), 237.9899, 1e-3);
        EXPECT_FLOAT_EQ(d.Asta(col).ConFi, 31);
        EXPECT_FLOAT_EQ(d.Asta(trave).ConIn, -35);
        EXPECT_NEAR(d.Asta(ctv).ConIn, 45.71930, 1e-4);
        const auto voce = [&](const std::string& nome) {
            const auto& v = d.EsitoCaso.Verifiche;
            const auto k = std::find_if(v.begin(), v.end(), [&](const auto& x) { return x.Nome == nome; });
            EXPECT_NE(k, v.end()) << nome;
            return k != v.end() ? k->Sollecitazione / k->Resistenza : -1.0;
        };
        for (int volta = 0; volta < 2; ++volta) {
            EXPECT_NEAR(voce("Anima della trave sotto la reazione (forza locale)"), 0.357753, 5e-6) << volta;
            EXPECT_NEAR(voce("Saldature dell'anima della colonna (per mm)"), 0.351040, 5e-6) << volta;
            EXPECT_NEAR(voce("Controvento 1: saldature del fazzoletto alla colonna"), 0.290313, 5e-6) << volta;
            if (volta == 0)
                ASSERT_TRUE(CalcolaParticolare(d, i, false)) << d.EsitoCaso.Motivo;
        }
        EXPECT_TRUE(d.EsitoCaso.Verificato);
        EXPECT_EQ(d.Unioni.size(), 1u);
        EXPECT_NEAR(d.Asta(ctv).ConIn, 45.71930, 1e-4);
        TEsitoUnione e;
        std::string motivo;
        EXPECT_TRUE(RiprogettaUnioneTM(r, e, motivo)) << motivo;
        EXPECT_TRUE(e.Verificato);
        EXPECT_TRUE(e.VerificaParziale.empty());
        // Stored with 5 kN across the beam at the column's top and the
        // brace's end shear of 3 kN: 8 kN across, verified in part
        // (riferimenti/testa_forza_trasversale.py, case E).
        {
            auto x = r;
            x.Scrivi<float>(TDatiUdfTM::TestaT2, -500);
            auto cv = x.Controvento(1);
            cv.V = 300;
            x.SetControvento(1, cv);
            TEsitoUnione ex;
            ASSERT_TRUE(RiprogettaUnioneTM(x, ex, motivo)) << motivo;
            EXPECT_FALSE(ex.Verificato);
            EXPECT_NE(ex.VerificaParziale.find("forza trasversale di 8,00 kN"), std::string::npos) << ex.VerificaParziale;
        }
        if (batch)
            continue;
        const fs::path dir = fs::path(MOVRA_TEST_TMP) / "udf_testa_controvento";
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::vector<fs::path> fogli;
        ASSERT_TRUE(DocumentiUnioneTM(r, dir / "testa.rtf", dir / "testa", fogli, motivo)) << motivo;
        ASSERT_EQ(fogli.size(), 1u);
        const auto esito = controllo_dxf::Controlla(fogli[0]);
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << esito.log;
        }
        // Deleted, the members' end pieces come back.
        d.CancellaUnioneNodo(n, true);
        EXPECT_TRUE(d.Unioni.empty() || !d.Unione(i).Pres);
        EXPECT_FLOAT_EQ(d.Asta(ctv).ConIn, 0);
        EXPECT_FLOAT_EQ(d.Asta(col).ConFi, 0);
    }
    // The brace on the column's other side: no gusset under the beam's
    // plate takes it.
    TTelaio t;
    auto& d = t.d;
    d.Tipi.push_back(Profilo("HEB 240", 240, 240, 10, 17, 21));
    d.Tipi.push_back(l);
    const int32_t n = t.Nodo(0, 0, 300);
    t.Asta(t.Nodo(0, 0, 0), n, 3, false);
    t.Asta(n, t.Nodo(0, 600, 300), 2, true);
    const int32_t ctv = t.Asta(n, t.Nodo(0, -300, 0), 4, true);
    d.Asta(ctv).TipoElemMetallico = 2;
    TDialoghi dl;
    d.CercAsteNodo_ElaboraSollecitazioni(n, false);
    TCasoUnione c;
    c.NumElem = n, c.TipoUnione = UNI_UdfTM_15, c.AstaPri1 = 1, c.TraCtv1 = 1;
    EXPECT_FALSE(d.CalcolaCaso(c));
    EXPECT_TRUE(dl.s->HaMostrato(
        "Testa + controvento: serve un controvento che scende al nodo nel piano della trave, dalla sua parte"));
    EXPECT_TRUE(d.Unioni.empty());
    EXPECT_TRUE(d.UnioniUdf.empty());
    // On the beam's side but an I: no angle's leg to bolt on the gusset.
    TTelaio s;
    s.d.Tipi.push_back(Profilo("HEB 240", 240, 240, 10, 17, 21));
    const int32_t m = s.Nodo(0, 0, 300);
    s.Asta(s.Nodo(0, 0, 0), m, 3, false);
    s.Asta(m, s.Nodo(0, 600, 300), 2, true);
    s.d.Asta(s.Asta(m, s.Nodo(0, 300, 0), 2, true)).TipoElemMetallico = 2;
    TDialoghi dl2;
    dl2.s->testi = {std::string("8")};
    s.d.CercAsteNodo_ElaboraSollecitazioni(m, false);
    ASSERT_EQ(s.d.Selez.Ctv.Num, 1);
    c.NumElem = m;
    EXPECT_FALSE(s.d.CalcolaCaso(c));
    EXPECT_EQ(s.d.EsitoCaso.Motivo,
              "Testa + controvento: previsto per un controvento ad angolare singolo bullonato su un'ala");
    EXPECT_TRUE(s.d.Unioni.empty());
}

// An IPE 300 ending on the head of a concrete column 30 x 30 cm
// (designers/riferimenti/testa_calcestruzzo.py, case A): the column's
// forces at its top are the joint's, 300 kN down, 40 kN up, 30 kN and 10 kN
// across; the room on its top 298 x 298 mm (case E): a plate 250 x 250 x 15, four
// M16 anchors; their embedment not given, the concrete round them is left
// to check apart, after the way of the force across from the lower flange
// into the beam (riferimenti/testa_forza_trasversale.py); with none across
// the plate is said verified. The column stops under the beam and its plate (31.5 cm),
// the beam reaches the plate's end 12.5 cm beyond the node. Reopened it is
// the same; a steel beam that is no I and a beam on a wall, refused.
TEST(UdfElabora, TraveInTestaAUnaColonnaInCalcestruzzo)
{
    TTelaio t;
    auto& d = t.d;
    TUdf_Dati_DimenTipo pilastro;
    pilastro.Forma = 'R', pilastro.Mater = 0, pilastro.NumMat = 1, pilastro.Nome = "30x30", pilastro.B = 30, pilastro.H = 30;
    d.Tipi.push_back(pilastro);
    const int32_t n = t.Nodo(0, 0, 300);
    const int32_t col = t.Asta(t.Nodo(0, 0, 0), n, 3, false);
    const int32_t trave = t.Asta(n, t.Nodo(600, 0, 300), 2, true);
    for (auto* e : {&d.Asta(col).NiSoll, &d.Asta(col).NfSoll}) {
        e->p.N = 4000, e->n.N = -30000;
        for (auto* q : {&e->p, &e->n})
            q->T13 = 3000, q->T12 = 1000;
    }
    d.CercAsteNodo_ElaboraSollecitazioni(n, false);
    ASSERT_EQ(d.Selez.Pil.Num, 1);
    TDialoghi dl;
    TCasoUnione c;
    c.NumElem = n, c.TipoUnione = UNI_UdfTM_21, c.AstaPri1 = 1;
    // Designed, so the steel window offers it where it is admitted.
    EXPECT_TRUE(KindProgettato(UNI_UdfTM_21));
    ASSERT_TRUE(d.CalcolaCaso(c)) << d.EsitoCaso.Motivo;
    EXPECT_TRUE(dl.s->HaMostrato("profondità di ancoraggio in mm"));
    // The 10 kN across left apart before the anchors' concrete
    // (riferimenti/testa_forza_trasversale.py, case G).
    const std::string resto = "non verificato il passaggio della forza trasversale di 10,00 kN dall'ala inferiore "
                              "nella trave (flessione dell'anima fuori dal suo piano o torsione della trave, secondo "
                              "i ritegni della trave): da verificare a parte; non verificato il calcestruzzo "
                              "attorno ai tirafondi (cono, sfilamento, rottura laterale, pry-out e bordo): profondità "
                              "di ancoraggio non data, da verificare a parte";
    const std::string parte = "verificato in parte: " + resto;
    EXPECT_EQ(d.EsitoCaso.Testo(), parte);
    const int32_t i = d.Nodo(n).VetUnioni[1].Ind;
    const auto& u = d.Unione(i);
    EXPECT_EQ(u.EnumUnione, UNI_UdfTM_21);
    EXPECT_EQ(u.Pilastri[1].Num, col);
    EXPECT_EQ(u.Travi[1].Num, trave);
    const auto& r = vantor::At(d.UnioniUdf, u.IndUnione).Dati;
    EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::LarghezzaUtileTesta), 298);
    EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::ProfonditaUtileTesta), 298);
    EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::AltezzaPlinto), 300);
    EXPECT_EQ(r.Leggi<uint8_t>(TDatiUdfTM::CodiceCls), 4);
    EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::SpessorePiastraTesta), 15);
    EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::DiametroBullone), 16);
    EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::Larghezza), 250);
    EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::Lunghezza), 250);
    EXPECT_FLOAT_EQ(u.FlaHsupD, 31.5f);
    EXPECT_FLOAT_EQ(d.Asta(col).ConFi, 31.5f);
    EXPECT_FLOAT_EQ(d.Asta(trave).ConIn, -12.5f);
    const auto voce = [&](const std::string& nome) {
        const auto& v = d.EsitoCaso.Verifiche;
        const auto k = std::find_if(v.begin(), v.end(), [&](const auto& x) { return x.Nome == nome; });
        EXPECT_NE(k, v.end()) << nome;
        return k != v.end() ? k->Sollecitazione / k->Resistenza : -1.0;
    };
    for (int volta = 0; volta < 2; ++volta) {
        EXPECT_NEAR(voce("Compressione sul calcestruzzo"), 0.97151, 5e-5) << volta;
        EXPECT_NEAR(voce("Anima della trave sotto la reazione (forza locale)"), 0.66766, 5e-5) << volta;
        EXPECT_NEAR(voce("Tirafondi a taglio e trazione"), 0.39624, 5e-5) << volta;
        if (volta == 0)
            ASSERT_TRUE(CalcolaParticolare(d, i, false)) << d.EsitoCaso.Motivo;
    }
    EXPECT_EQ(d.EsitoCaso.Testo(), parte);
    EXPECT_EQ(d.Unioni.size(), 1u);
    {
        // The stored joint, designed again on its own data: the same part left.
        TEsitoUnione e;
        std::string motivo;
        ASSERT_TRUE(RiprogettaUnioneTM(r, e, motivo)) << motivo;
        EXPECT_FALSE(e.Verificato);
        EXPECT_EQ(e.VerificaParziale, resto);
    }
    {
        // None across (case G's column without its 1000 daN): the plate
        // verified, the anchors' concrete alone left apart.
        TTelaio t0;
        t0.d.Tipi.push_back(pilastro);
        const int32_t n0 = t0.Nodo(0, 0, 300);
        const int32_t c0 = t0.Asta(t0.Nodo(0, 0, 0), n0, 3, false);
        t0.Asta(n0, t0.Nodo(600, 0, 300), 2, true);
        for (auto* e : {&t0.d.Asta(c0).NiSoll, &t0.d.Asta(c0).NfSoll}) {
            e->p.N = 4000, e->n.N = -30000;
            for (auto* q : {&e->p, &e->n})
                q->T13 = 3000;
        }
        t0.d.CercAsteNodo_ElaboraSollecitazioni(n0, false);
        TCasoUnione c0c = c;
        c0c.NumElem = n0;
        ASSERT_TRUE(t0.d.CalcolaCaso(c0c)) << t0.d.EsitoCaso.Motivo;
        EXPECT_EQ(t0.d.EsitoCaso.Testo(),
                  "verificato in parte: verificata la piastra d'appoggio; non verificato il calcestruzzo attorno ai "
                  "tirafondi (cono, sfilamento, rottura laterale, pry-out e bordo): profondità di ancoraggio non "
                  "data, da verificare a parte");
    }

    // A beam of a channel section on the head: refused, nothing registered anew.
    d.Tipi[2].Prof.Forma = 12;
    d.AzzeraUnioneNodo(n);
    const auto unioni = d.Unioni.size();
    d.CercAsteNodo_ElaboraSollecitazioni(n, false);
    EXPECT_FALSE(d.CalcolaCaso(c));
    EXPECT_TRUE(dl.s->HaMostrato("Testa di colonna in calcestruzzo: prevista per una trave a doppio T (I o H)"));
    EXPECT_EQ(d.Unioni.size(), unioni);
}

// An IPE 300 starting on the head of a concrete wall of storey 1, 30 cm
// thick and 3 m high, from the node's line 1 to line 2 4 m away across the
// beam
// (designers/riferimenti/testa_calcestruzzo.py, case W): the beam's own
// end forces are the joint's, its shear 200 kN down and 30 kN up, its
// axial force 10 kN pulling to 20 kN pushing, 5 kN across: the plate on
// the wall's top within its thickness. The beam reaches the plate's end
// beyond the node; no column to shorten. Reopened it is the same; on a
// masonry wall, under a moment the bearing does not take, or sloping,
// refused with nothing registered.
TEST(UdfElabora, TraveInTestaAUnMuroInCalcestruzzo)
{
    const auto telaio = [](TTelaio& t, uint8_t materiale, float pendenza) {
        auto& d = t.d;
        // The joint model's nodes numbered as the model's: storey 1's lines
        // 1 and 2 are its nodes 10 and 11, after the nine of storey 0.
        for (int k = 1; k <= 9; ++k)
            t.Nodo(-1000, 100.0f * k, 0);
        const int32_t n = t.Nodo(0, 0, 300, 1);
        const int32_t f = t.Nodo(0, 400, 300, 2);
        d.Nodo(n).Piano = d.Nodo(f).Piano = 1;
        nubrel::TMur w;
        w.Filo1 = 1, w.Filo2 = 2, w.TipoMateriale = materiale, w.NumMateriale = 1;
        w.X1 = 0, w.Y1 = 0, w.Z1 = 0, w.X2 = 0, w.Y2 = 400, w.Z2 = 0, w.Altezza = 300, w.Spessore = 30;
        t.m.Muri.Inserisci(1, w, 0, true);
        const int32_t trave = t.Asta(n, t.Nodo(600, 0, 300 + pendenza), 2, true);
        for (auto* q : {&d.Asta(trave).NiSoll.p, &d.Asta(trave).NiSoll.n})
            q->T12 = 500;
        d.Asta(trave).NiSoll.p.T13 = 20000, d.Asta(trave).NiSoll.n.T13 = -3000;
        d.Asta(trave).NiSoll.p.N = 1000, d.Asta(trave).NiSoll.n.N = -2000;
        return n;
    };
    TTelaio t;
    auto& d = t.d;
    const int32_t n = telaio(t, 0, 0);
    const int32_t trave = 1;
    d.CercAsteNodo_ElaboraSollecitazioni(n, false);
    ASSERT_EQ(d.Selez.Pil.Num, 0);
    ASSERT_EQ(d.Selez.Par.Num, 1);
    TDialoghi dl;
    TCasoUnione c;
    c.NumElem = n, c.TipoUnione = UNI_UdfTM_21, c.AstaPri1 = 1;
    ASSERT_TRUE(d.CalcolaCaso(c)) << d.EsitoCaso.Motivo;
    const int32_t i = d.Nodo(n).VetUnioni[1].Ind;
    const auto& u = d.Unione(i);
    EXPECT_EQ(u.EnumUnione, UNI_UdfTM_21);
    EXPECT_EQ(u.Pilastri[1].Num, 0);
    EXPECT_EQ(u.Travi[1].Num, trave);
    const auto& r = vantor::At(d.UnioniUdf, u.IndUnione).Dati;
    EXPECT_EQ(r.Leggi<uint8_t>(TDatiUdfTM::TestaSuMuro), 1);
    EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::ProfonditaUtileTesta), 298);
    EXPECT_GT(r.Leggi<int32_t>(TDatiUdfTM::LarghezzaUtileTesta), 2000);
    EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::AltezzaPlinto), 300);
    EXPECT_EQ(r.Leggi<uint8_t>(TDatiUdfTM::CodiceCls), 4);
    // The reaction from the beam's end forces (daN): 200 kN down, 30 kN up,
    // 20 kN along, 5 kN across.
    EXPECT_FLOAT_EQ(r.Leggi<float>(TDatiUdfTM::TestaNmin), -20000);
    EXPECT_FLOAT_EQ(r.Leggi<float>(TDatiUdfTM::TestaNmax), 3000);
    EXPECT_FLOAT_EQ(r.Leggi<float>(TDatiUdfTM::TestaT1), 2000);
    EXPECT_FLOAT_EQ(r.Leggi<float>(TDatiUdfTM::TestaT2), 500);
    EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::SpessorePiastraTesta), 10);
    EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::DiametroBullone), 16);
    EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::Larghezza), 250);
    EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::Lunghezza), 250);
    EXPECT_FLOAT_EQ(d.Asta(trave).ConIn, -12.5f);
    const auto voce = [&](const std::string& nome) {
        const auto& v = d.EsitoCaso.Verifiche;
        const auto k = std::find_if(v.begin(), v.end(), [&](const auto& x) { return x.Nome == nome; });
        EXPECT_NE(k, v.end()) << nome;
        return k != v.end() ? k->Sollecitazione / k->Resistenza : -1.0;
    };
    for (int volta = 0; volta < 2; ++volta) {
        EXPECT_NEAR(voce("Compressione sul calcestruzzo"), 0.801442, 5e-6) << volta;
        EXPECT_NEAR(voce("Anima della trave sotto la reazione (forza locale)"), 0.445109, 5e-6) << volta;
        EXPECT_NEAR(voce("Sollevamento: tirafondi e flessione della piastra"), 0.232075, 5e-6) << volta;
        EXPECT_NEAR(voce("Sollevamento: flessione dell'ala della trave"), 0.475830, 5e-6) << volta;
        EXPECT_NEAR(voce("Tirafondi a taglio e trazione"), 0.266065, 5e-6) << volta;
        EXPECT_NEAR(voce("Saldature dell'ala della trave sulla piastra (per mm)"), 0.103857, 5e-6) << volta;
        if (volta == 0)
            ASSERT_TRUE(CalcolaParticolare(d, i, false)) << d.EsitoCaso.Motivo;
    }
    // The beam's 5 kN across left apart (riferimenti/testa_forza_trasversale.py, case H).
    const std::string trasversale = "verificato in parte: non verificato il passaggio della forza trasversale di "
                                    "5,00 kN dall'ala inferiore nella trave";
    EXPECT_EQ(d.EsitoCaso.Testo().rfind(trasversale, 0), 0u) << d.EsitoCaso.Testo();
    EXPECT_NE(d.EsitoCaso.Testo().find("; non verificato il calcestruzzo attorno ai tirafondi"), std::string::npos);
    EXPECT_EQ(d.Unioni.size(), 1u);
    {
        const fs::path dir = fs::path(MOVRA_TEST_TMP) / "udf_testa_muro";
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::vector<fs::path> fogli;
        std::string motivo;
        ASSERT_TRUE(DocumentiUnioneTM(r, dir / "muro.rtf", dir / "muro", fogli, motivo)) << motivo;
        std::ifstream in(dir / "muro.rtf", std::ios::binary);
        const std::string txt{std::istreambuf_iterator<char>(in), {}};
        EXPECT_NE(txt.find("Trave in testa a un muro in calcestruzzo"), std::string::npos);
        ASSERT_EQ(fogli.size(), 1u);
        const auto esito = controllo_dxf::Controlla(fogli[0]);
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << esito.log;
        }
    }
    // The batch run designs it at the node, in part as above.
    {
        TTelaio t4;
        const int32_t n4 = telaio(t4, 0, 0);
        t4.d.Nodo(n4).NodoPoss = true;
        TDialoghi dl4;
        const auto e = UDF_Elaborazione(t4.d);
        // A node designed in part is counted with the partial ones and
        // reported, side by side.
        EXPECT_EQ(e.Progettati, 0);
        EXPECT_EQ(e.Parziali, 1);
        ASSERT_EQ(e.Messaggi.size(), 1u) << e.Messaggi.back();
        EXPECT_EQ(e.Messaggi[0].rfind("Nodo " + std::to_string(n4) + ", lato ", 0), 0u) << e.Messaggi[0];
        EXPECT_NE(e.Messaggi[0].find(trasversale), std::string::npos) << e.Messaggi[0];
        ASSERT_EQ(t4.d.Unioni.size(), 1u);
        EXPECT_EQ(t4.d.Unioni[0].EnumUnione, UNI_UdfTM_21);
    }
    // The anchors' embedment given: the concrete round them in the wall,
    // their edges at the wall's faces, does not hold them; nothing
    // registered.
    {
        TTelaio t2;
        const int32_t n2 = telaio(t2, 0, 0);
        TDialoghi dl2;
        dl2.s->testi = {std::string("300")};
        t2.d.CercAsteNodo_ElaboraSollecitazioni(n2, false);
        c.NumElem = n2;
        EXPECT_FALSE(t2.d.CalcolaCaso(c));
        EXPECT_EQ(t2.d.EsitoCaso.Motivo, "Calcestruzzo attorno ai tirafondi non verificato: ancoraggio insufficiente");
        EXPECT_TRUE(t2.d.Unioni.empty());
        const auto& v = t2.d.EsitoCaso.Verifiche;
        EXPECT_NE(std::find_if(v.begin(), v.end(),
                               [](const auto& x) { return x.Nome == "Calcestruzzo: profondità di ancoraggio nel muro"; }),
                  v.end());
        c.NumElem = n;
    }
    // A masonry wall, a beam ending there under a moment of 2 kN·m, a
    // sloping beam: refused, nothing registered.
    const struct {
        uint8_t materiale;
        float momento, pendenza;
        const char* messaggio;
    } rifiuti[] = {
        {4, 0, 0, "Trave in testa a un muro in muratura: l'appoggio è progettato su calcestruzzo; sulla muratura va "
                  "progettato a parte"},
        {0, 20000, 0, "Trave in testa a un muro: la trave ha all'appoggio un momento di 2,00 kNm, che l'unione (un "
                      "appoggio) non trasmette"},
        {0, 0, 50, "Trave in testa a un muro: previsto per travi orizzontali, la cui reazione sul muro è il taglio "
                   "d'estremità"},
    };
    for (const auto& k : rifiuti) {
        TTelaio t3;
        const int32_t n3 = telaio(t3, k.materiale, k.pendenza);
        for (auto* q : {&t3.d.Asta(1).NiSoll.p, &t3.d.Asta(1).NiSoll.n})
            q->M13 = k.momento;
        TDialoghi dl3;
        t3.d.CercAsteNodo_ElaboraSollecitazioni(n3, false);
        c.NumElem = n3;
        EXPECT_FALSE(t3.d.CalcolaCaso(c)) << k.messaggio;
        EXPECT_TRUE(dl3.s->HaMostrato(k.messaggio)) << k.messaggio;
        EXPECT_TRUE(t3.d.Unioni.empty()) << k.messaggio;
        EXPECT_TRUE(t3.d.UnioniUdf.empty()) << k.messaggio;
    }
}

// An IPE 300 on the face of a concrete column 30 x 30 running on 300 cm
// above and below the node (designers/riferimenti/flangia_calcestruzzo.py,
// case E): 40 kN·m either way, N from -20 to +10 kN, 80 kN of shear and 5
// across: a plate 150 x 320 x 20 with 4 M20, the beam's end piece to the
// face, the concrete round the anchors left apart (no embedment given).
// With a stub (34) and on a counter-plate (37). The same beam whose upper
// flange stands out of a column ending at the node, and a beam on a steel
// column, refused with their reasons.
TEST(UdfElabora, TraveConFlangiaSuColonnaInCalcestruzzo)
{
    const auto telaio = [](TTelaio& t, bool sopra) {
        auto& d = t.d;
        TUdf_Dati_DimenTipo pilastro;
        pilastro.Forma = 'R', pilastro.Mater = 0, pilastro.NumMat = 1, pilastro.Nome = "30x30", pilastro.B = 30,
        pilastro.H = 30;
        d.Tipi.push_back(pilastro);
        const int32_t n = t.Nodo(0, 0, 300);
        t.Asta(t.Nodo(0, 0, 0), n, 3, false);
        if (sopra)
            t.Asta(n, t.Nodo(0, 0, 600), 3, false);
        const int32_t trave = t.Asta(n, t.Nodo(600, 0, 300), 2, true);
        auto& e = d.Asta(trave).NiSoll;
        e.p.N = 1000, e.p.M13 = 400000, e.p.T13 = 8000, e.p.T12 = 500;
        e.n.N = -2000, e.n.M13 = -400000, e.n.T13 = -8000, e.n.T12 = -500;
        d.CercAsteNodo_ElaboraSollecitazioni(n, false);
        return std::pair{n, trave};
    };
    TDialoghi dl;
    TTelaio t;
    auto& d = t.d;
    const auto [n, trave] = telaio(t, true);
    ASSERT_EQ(d.Selez.Pil.Num, 2);
    EXPECT_TRUE(KindProgettato(UNI_UdfTM_33));
    TCasoUnione c;
    c.NumElem = n, c.TipoUnione = UNI_UdfTM_33, c.AstaPri1 = 1, c.Direzione = 1;
    ASSERT_TRUE(d.CalcolaCaso(c)) << d.EsitoCaso.Motivo;
    EXPECT_TRUE(dl.s->HaMostrato("profondità di ancoraggio in mm"));
    const std::string parte = "verificato in parte: verificata la flangia; non verificato il calcestruzzo attorno ai "
                              "tirafondi (cono, sfilamento, rottura laterale, pry-out e bordo): profondità di ancoraggio "
                              "non data, da verificare a parte";
    EXPECT_EQ(d.EsitoCaso.Testo(), parte);
    const int32_t i = d.Nodo(n).VetUnioni[1].Ind;
    ASSERT_GE(i, 0);
    const auto& u = d.Unione(i);
    EXPECT_EQ(u.EnumUnione, UNI_UdfTM_33);
    EXPECT_EQ(u.Travi[1].Num, trave);
    EXPECT_EQ(u.Pilastri[1].Num, 0);
    const auto& r = vantor::At(d.UnioniUdf, u.IndUnione).Dati;
    EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::LarghezzaFaccia), 298);
    EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::ProfonditaFaccia), 298);
    EXPECT_EQ(r.DistNodo(), 15);
    EXPECT_FLOAT_EQ(r.Leggi<float>(TDatiUdfTM::FacciaSopra), 2850);
    EXPECT_FLOAT_EQ(r.Leggi<float>(TDatiUdfTM::FacciaSotto), 2850);
    EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::Larghezza), 150);
    EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::Lunghezza), 320);
    EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::Risultato24756), 20);
    EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::DiametroBullone), 20);
    // The beam's end at the face 15 cm from the node; the plate's half
    // height beside it.
    EXPECT_FLOAT_EQ(d.Asta(trave).ConIn, 15);
    EXPECT_FLOAT_EQ(u.FlaHsupD, 16);
    const auto voce = [&](const std::string& nome) {
        const auto& v = d.EsitoCaso.Verifiche;
        const auto k = std::find_if(v.begin(), v.end(), [&](const auto& x) { return x.Nome == nome; });
        EXPECT_NE(k, v.end()) << nome;
        return k != v.end() ? k->Sollecitazione / k->Resistenza : -1.0;
    };
    for (int volta = 0; volta < 2; ++volta) {
        EXPECT_NEAR(voce("Momento e sforzo normale: fila tesa di tirafondi e ala compressa sul calcestruzzo"), 0.92601,
                    5e-6)
            << volta;
        EXPECT_NEAR(voce("Tirafondi a taglio e trazione (con la forza di leva)"), 0.92039, 5e-6) << volta;
        if (volta == 0)
            ASSERT_TRUE(CalcolaParticolare(d, i, false)) << d.EsitoCaso.Motivo;
    }
    EXPECT_EQ(d.EsitoCaso.Testo(), parte);
    EXPECT_EQ(d.Unioni.size(), 1u);

    // With a stub (34, designers/riferimenti/flangia_calcestruzzo.py case
    // F): the same plate, the stub 150 mm long spliced to the beam by
    // cover plates, the beam's end 33 cm from the node, the plate's whole
    // height beside the column.
    {
        TTelaio ti;
        const auto [ni, travei] = telaio(ti, true);
        auto ci = c;
        ci.NumElem = ni, ci.TipoUnione = UNI_UdfTM_34;
        EXPECT_TRUE(KindProgettato(UNI_UdfTM_34));
        ASSERT_TRUE(ti.d.CalcolaCaso(ci)) << ti.d.EsitoCaso.Motivo;
        EXPECT_EQ(ti.d.EsitoCaso.Testo(), parte);
        const auto& ui = ti.d.Unione(ti.d.Nodo(ni).VetUnioni[1].Ind);
        EXPECT_EQ(ui.EnumUnione, UNI_UdfTM_34);
        const auto& ri = vantor::At(ti.d.UnioniUdf, ui.IndUnione).Dati;
        // The stub's lengths are Singles, as the layout has them: plate 20,
        // stub 150 and the splice's gap 10 mm.
        EXPECT_FLOAT_EQ(ri.Leggi<float>(TDatiUdfTM::LunghezzaInnesto), 180);
        EXPECT_FLOAT_EQ(ri.Leggi<float>(TDatiUdfTM::Risultato1004), 0);
        EXPECT_EQ(ri.Leggi<int32_t>(TDatiUdfTM::FirmaFaccia), TDatiUdfTM::VersioneFaccia);
        EXPECT_DOUBLE_EQ(ri.LunghezzaInnestoNetta(), 180);
        EXPECT_EQ(ri.Leggi<int32_t>(TDatiUdfTM::Risultato24756), 20);
        EXPECT_FLOAT_EQ(ti.d.Asta(travei).ConIn, 33);
        EXPECT_FLOAT_EQ(ui.FlaHsupD, 32);
        // A record of an older file, its lengths as Int32 under the older
        // tag, is read as it was written, and designed again it comes out
        // tagged as what it now holds.
        {
            TDatiUdfTM vecchio = ri;
            vecchio.Scrivi<int32_t>(TDatiUdfTM::FirmaFaccia, TDatiUdfTM::VersioneFacciaInteri);
            vecchio.Scrivi<int32_t>(TDatiUdfTM::LunghezzaInnesto, 180);
            vecchio.Scrivi<int32_t>(TDatiUdfTM::Risultato1004, 0);
            EXPECT_TRUE(vecchio.FacciaNota());
            EXPECT_DOUBLE_EQ(vecchio.LunghezzaInnestoNetta(), 180);
            // Read as Singles the same bytes would be a length of 2.5e-43 mm.
            EXPECT_LT(vecchio.Leggi<float>(TDatiUdfTM::LunghezzaInnesto), 1e-30f);
            auto& registrato = vantor::At(ti.d.UnioniUdf, ui.IndUnione).Dati;
            registrato = vecchio;
            ASSERT_TRUE(CalcolaParticolare(ti.d, ti.d.Nodo(ni).VetUnioni[1].Ind, false)) << ti.d.EsitoCaso.Motivo;
            EXPECT_FLOAT_EQ(ti.d.Asta(travei).ConIn, 33);
            const auto& rifatto = vantor::At(ti.d.UnioniUdf, ti.d.Unione(ti.d.Nodo(ni).VetUnioni[1].Ind).IndUnione).Dati;
            EXPECT_EQ(rifatto.Leggi<int32_t>(TDatiUdfTM::FirmaFaccia), TDatiUdfTM::VersioneFaccia);
            EXPECT_FLOAT_EQ(rifatto.Leggi<float>(TDatiUdfTM::LunghezzaInnesto), 180);
        }
        const auto vi = [&](const std::string& nome) {
            const auto& v = ti.d.EsitoCaso.Verifiche;
            const auto k = std::find_if(v.begin(), v.end(), [&](const auto& x) { return x.Nome == nome; });
            EXPECT_NE(k, v.end()) << nome;
            return k != v.end() ? k->Sollecitazione / k->Resistenza : -1.0;
        };
        EXPECT_NEAR(vi("Momento e sforzo normale: fila tesa di tirafondi e ala compressa sul calcestruzzo"), 0.92601,
                    5e-6);
        // The splice: flange plates 8 mm, one row each side; web plates 6 mm.
        EXPECT_NEAR(vi("Coprigiunto dell'innesto: Ali: taglio dei bulloni (un piano di taglio)"), 0.78808, 5e-6);
        EXPECT_NEAR(vi("Coprigiunto dell'innesto: Ali: rifollamento del coprigiunto"), 0.79036, 5e-6);
        EXPECT_NEAR(vi("Coprigiunto dell'innesto: Anima: rifollamento dell'anima del profilo"), 0.81337, 5e-6);
        const int32_t ii = ti.d.Nodo(ni).VetUnioni[1].Ind;
        ASSERT_TRUE(CalcolaParticolare(ti.d, ii, false)) << ti.d.EsitoCaso.Motivo;
        EXPECT_FLOAT_EQ(ti.d.Asta(travei).ConIn, 33);
        // The report holds both parts; two sheets, each through the DXF check.
        const fs::path dir = fs::path(MOVRA_TEST_TMP) / "udf_innesto_ca";
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::vector<fs::path> fogli;
        std::string motivo;
        ASSERT_TRUE(DocumentiUnioneTM(ri, dir / "innesto.rtf", dir / "innesto", fogli, motivo)) << motivo;
        std::ifstream in(dir / "innesto.rtf", std::ios::binary);
        const std::string rtf{std::istreambuf_iterator<char>(in), {}};
        for (const char* t : {"Trave con flangia e innesto su una colonna in calcestruzzo", "lungo 150 mm saldato alla flangia",
                              "Flangia 150 x 320 x 20 mm", "oprigiunt"})
            EXPECT_NE(rtf.find(t), std::string::npos) << t;
        ASSERT_EQ(fogli.size(), 2u);
        for (const auto& f : fogli) {
            const auto esito = controllo_dxf::Controlla(f);
            if (!esito.saltato) {
                EXPECT_TRUE(esito.ok) << esito.log;
            }
        }
    }

    // On a counter-plate (37, case G): two 12 mm plates with M24 anchors
    // (with M20 the pressed flange 1.03214), the beam's end at the face.
    {
        TTelaio tc;
        const auto [nc, travec] = telaio(tc, true);
        auto cc = c;
        cc.NumElem = nc, cc.TipoUnione = UNI_UdfTM_37;
        EXPECT_TRUE(KindProgettato(UNI_UdfTM_37));
        ASSERT_TRUE(tc.d.CalcolaCaso(cc)) << tc.d.EsitoCaso.Motivo;
        const auto& uc = tc.d.Unione(tc.d.Nodo(nc).VetUnioni[1].Ind);
        EXPECT_EQ(uc.EnumUnione, UNI_UdfTM_37);
        const auto& rc = vantor::At(tc.d.UnioniUdf, uc.IndUnione).Dati;
        EXPECT_EQ(rc.Leggi<int32_t>(TDatiUdfTM::Risultato24756), 12);
        EXPECT_EQ(rc.Leggi<int32_t>(TDatiUdfTM::DiametroBullone), 24);
        EXPECT_FLOAT_EQ(tc.d.Asta(travec).ConIn, 15);
        const auto& v = tc.d.EsitoCaso.Verifiche;
        const auto k = std::find_if(v.begin(), v.end(), [](const auto& x) {
            return x.Nome == "Momento e sforzo normale: fila tesa di tirafondi e ala compressa sul calcestruzzo";
        });
        ASSERT_NE(k, v.end());
        EXPECT_NEAR(k->Sollecitazione / k->Resistenza, 0.99170, 5e-6);
        const auto kp = std::find_if(v.begin(), v.end(), [](const auto& x) { return x.Nome == "Punzonamento della flangia"; });
        ASSERT_NE(kp, v.end());
        EXPECT_NEAR(kp->Sollecitazione / kp->Resistenza, 0.27227, 5e-6);
        const fs::path dir = fs::path(MOVRA_TEST_TMP) / "udf_doppia_flangia_ca";
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::vector<fs::path> fogli;
        std::string motivo;
        ASSERT_TRUE(DocumentiUnioneTM(rc, dir / "doppia.rtf", dir / "doppia", fogli, motivo)) << motivo;
        std::ifstream in(dir / "doppia.rtf", std::ios::binary);
        const std::string rtf{std::istreambuf_iterator<char>(in), {}};
        for (const char* t : {"Trave con flangia e contropiastra sulla faccia di una colonna in calcestruzzo",
                              "Contropiastra ancorata 160 x 320 x 12 mm"})
            EXPECT_NE(rtf.find(t), std::string::npos) << t;
        ASSERT_EQ(fogli.size(), 1u);
        const auto esito = controllo_dxf::Controlla(fogli[0]);
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << esito.log;
        }
    }

    // The column ends at the node and the beam's axis is there: its upper
    // flange 150 mm above the column's top.
    TTelaio t2;
    const auto n2 = telaio(t2, false).first;
    c.NumElem = n2;
    EXPECT_FALSE(t2.d.CalcolaCaso(c));
    EXPECT_TRUE(dl.s->HaMostrato("Flangia su colonna in calcestruzzo: l'ala superiore della trave esce di 150 mm oltre "
                                 "la testa della colonna, dove la flangia e i tirafondi non hanno calcestruzzo: spostare "
                                 "la trave nel nodo (scostamento verticale) o appoggiarla in testa alla colonna"));
    EXPECT_TRUE(t2.d.Unioni.empty());
    EXPECT_TRUE(t2.d.UnioniUdf.empty());
    // A steel column.
    TTelaio t3;
    const auto n3 = telaio(t3, true).first;
    t3.d.Tipi[3].Mater = 2;
    t3.d.CercAsteNodo_ElaboraSollecitazioni(n3, false);
    c.NumElem = n3;
    EXPECT_FALSE(t3.d.CalcolaCaso(c));
    EXPECT_TRUE(dl.s->HaMostrato("Flangia su calcestruzzo: è progettata sulla faccia di una colonna in calcestruzzo; su "
                                 "una trave, un muro o un vincolo va progettata a parte"));
    EXPECT_TRUE(t3.d.Unioni.empty());
    // A beam on a wall, as the batch run hands it (no side, no beam
    // position): the same reason, not a missing beam.
    TTelaio t4;
    const auto n4 = telaio(t4, true).first;
    t4.d.Selez.Pil.Num = 0, t4.d.Selez.Par.Num = 1;
    TCasoUnione c4;
    c4.NumElem = n4, c4.TipoUnione = UNI_UdfTM_33;
    EXPECT_FALSE(t4.d.CalcolaCaso(c4));
    EXPECT_EQ(t4.d.EsitoCaso.Motivo, "Flangia su calcestruzzo: è progettata sulla faccia di una colonna in calcestruzzo; "
                                     "su una trave, un muro o un vincolo va progettata a parte");
    EXPECT_TRUE(t4.d.Unioni.empty());
}

// The gusset of an X of four L 80x8 braces meeting at a node of nothing
// else, 35 degrees from the level (designers/riferimenti/
// fazzoletto_controventi.py): 12 mm, 2 M24 on the two braces of 150 and
// 140 kN, 2 M16 on the other two, each brace's end 7.84 cm from the node;
// the braces in their places by the way they leave the node; the batch run
// designs the node; a single brace refused.
TEST(UdfElabora, FazzolettoDiNodoDeiControventi)
{
    const auto telaio = [](TTelaio& t, bool quattro) {
        auto& d = t.d;
        auto l = Profilo("L 80x8", 80, 80, 8, 8, 10);
        l.Prof.Forma = 1;
        d.Tipi.push_back(l);
        const int32_t tipo = static_cast<int32_t>(d.Tipi.size() - 1);
        const int32_t n = t.Nodo(0, 0, 300);
        const struct {
            float x, z, Nmax, Nmin;
        } aste[] = {{400, 580, 15000, -4000}, {-400, 580, 6000, -12000}, {-400, 20, 14000, -3000}, {400, 20, 5000, -11000}};
        std::vector<int32_t> v;
        for (int i = 0; i < (quattro ? 4 : 1); ++i) {
            const int32_t a = t.Asta(n, t.Nodo(aste[i].x, 0, aste[i].z), tipo, true);
            d.Asta(a).TipoElemMetallico = 2;
            d.Asta(a).NiSoll.p.N = aste[i].Nmax, d.Asta(a).NiSoll.n.N = aste[i].Nmin;
            v.push_back(a);
        }
        return std::pair{n, v};
    };
    {
        TTelaio t;
        auto& d = t.d;
        const auto [n, aste] = telaio(t, true);
        d.CercAsteNodo_ElaboraSollecitazioni(n, false);
        ASSERT_EQ(d.Selez.Ctv.Num, 4);
        auto trv = d.Selez.Trv;
        trv.Elem[1].Roll = d.Selez.Ctv.Elem[1].Roll;
        std::array<uint8_t, 5> slot{};
        TUdf_Dati::IdentificaControventi(1, trv, d.Selez.Ctv, slot);
        TDialoghi dl;
        dl.s->testi = {std::string("8")};
        TCasoUnione c;
        c.NumElem = n, c.TipoUnione = UNI_UdfTM_20;
        c.TraCtv1 = slot[1], c.TraCtv2 = slot[2], c.TraCtv3 = slot[3], c.TraCtv4 = slot[4];
        ASSERT_TRUE(d.CalcolaCaso(c)) << d.EsitoCaso.Testo();
        EXPECT_TRUE(d.EsitoCaso.Verificato);
        const auto& u = d.Unione(d.Nodo(n).VetUnioni[1].Ind);
        EXPECT_EQ(u.EnumUnione, UNI_UdfTM_20);
        const auto& r = vantor::At(d.UnioniUdf, u.IndUnione).Dati;
        EXPECT_EQ(r.Fazzoletto(), 12);
        // The member in each place: 1 descending and 2 rising the first
        // brace's way, 3 rising and 4 descending the other way.
        const int32_t atteso[] = {aste[3], aste[0], aste[1], aste[2]};
        const int diametro[] = {16, 24, 16, 24};
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(u.Ctv[k].Num, atteso[k - 1]) << k;
            EXPECT_EQ(r.ControventoCollegamento(k).Bulloni, 2) << k;
            EXPECT_EQ(r.ControventoCollegamento(k).Diametro, diametro[k - 1]) << k;
            EXPECT_NEAR(r.EstremoCtv(k), 78.409476, 1e-3) << k;
            EXPECT_NEAR(d.Asta(atteso[k - 1]).ConIn, 7.8409476, 1e-4) << k;
        }
        ASSERT_TRUE(CalcolaParticolare(d, d.Nodo(n).VetUnioni[1].Ind, false)) << d.EsitoCaso.Motivo;
        EXPECT_TRUE(d.EsitoCaso.Verificato);
        EXPECT_EQ(d.Unioni.size(), 1u);
    }
    {
        TTelaio t;
        auto& d = t.d;
        const auto [n, aste] = telaio(t, true);
        d.Nodo(n).NodoPoss = true;
        TDialoghi dl;
        dl.s->testi = {std::string("8")};
        const auto e = UDF_Elaborazione(d);
        EXPECT_EQ(e.Progettati, 1) << (e.Messaggi.empty() ? "" : e.Messaggi[0]);
        ASSERT_EQ(d.Unioni.size(), 1u);
        EXPECT_EQ(d.Unioni[0].EnumUnione, UNI_UdfTM_20);
        EXPECT_NEAR(d.Asta(aste[0]).ConIn, 7.8409476, 1e-4);
    }
    TTelaio t;
    auto& d = t.d;
    const auto [n, aste] = telaio(t, false);
    d.CercAsteNodo_ElaboraSollecitazioni(n, false);
    TDialoghi dl;
    TCasoUnione c;
    c.NumElem = n, c.TipoUnione = UNI_UdfTM_20, c.TraCtv2 = 1;
    EXPECT_FALSE(d.CalcolaCaso(c));
    EXPECT_TRUE(dl.s->HaMostrato("Fazzoletto dei controventi: servono almeno due controventi al nodo"));
    EXPECT_TRUE(d.Unioni.empty());
    EXPECT_FLOAT_EQ(d.Asta(aste[0]).ConIn, 0);
}

// A HEB 240 column on a HEB 260 (coprigiunto_imbottiture.py): 80 kN·m,
// 100 kN and 200 kN through the joint, designed with 10 mm packs on the
// HEB 240's flanges, its bolts reduced by beta_p; the refusal of a step
// beyond the packs says their thickness.
TEST(UdfElabora, CoprigiuntoDiColonneConImbottiture)
{
    for (const bool alto : {false, true}) {
        TTelaio t;
        auto& d = t.d;
        d.Tipi.push_back(Profilo("HEB 260", 260, 260, 10, 17.5f, 24));
        d.Tipi.push_back(Profilo(alto ? "HEB 160" : "HEB 240", alto ? 160 : 240, alto ? 160 : 240, alto ? 8 : 10,
                                 alto ? 13 : 17, alto ? 15 : 21));
        const int32_t n = t.Nodo(0, 0, 300);
        t.Asta(t.Nodo(0, 0, 0), n, 3, false);
        t.Asta(n, t.Nodo(0, 0, 600), 4, false);
        d.CercAsteNodo_ElaboraSollecitazioni(n, false);
        ASSERT_EQ(d.Selez.Pil.Num, 2);
        t.Forze(d.Selez.Pil.Elem[1], -20000, 0, 10000, 800000);
        TDialoghi dl;
        TCasoUnione c;
        c.NumElem = n, c.Direzione = 1, c.TipoUnione = UNI_UdfTM_03, c.AstaPri1 = 2, c.AstaPri2 = 1;
        ASSERT_EQ(d.CalcolaCaso(c), !alto) << d.EsitoCaso.Motivo;
        if (alto) {
            EXPECT_TRUE(dl.s->HaMostrato("Profili diversi ai due lati del coprigiunto: imbottiture di 50 mm, più "
                                         "spesse dei 20 mm che il giunto prevede"));
            EXPECT_TRUE(d.Unioni.empty());
            continue;
        }
        EXPECT_TRUE(d.EsitoCaso.Verificato);
        const auto& v = d.EsitoCaso.Verifiche;
        const auto voce = [&](const std::string& nome) {
            const auto i = std::find_if(v.begin(), v.end(), [&](const auto& x) { return x.Nome == nome; });
            EXPECT_NE(i, v.end()) << nome;
            return i != v.end() ? i->Sollecitazione / i->Resistenza : -1.0;
        };
        EXPECT_NEAR(voce("Ali: taglio dei bulloni (un piano di taglio) (lato HEB 240, imbottitura d'ala 10 mm)"),
                    0.857834, 5e-6);
        EXPECT_NEAR(voce("Ali: sezione netta dell'ala del profilo (lato HEB 240, imbottitura d'ala 10 mm)"), 0.444698,
                    5e-6);
        const auto& u = d.Unione(d.Nodo(n).VetUnioni[1].Ind);
        EXPECT_TRUE(vantor::At(d.UnioniUdf, u.IndUnione).Dati.Designed());
    }
}

// Cover-plate splices (designers/riferimenti/coprigiunto.py): two IPE 300
// beams in line under 100 kN·m and 100 kN (kind 6), two IPE 300 columns one
// on the other (kind 3, its members listed the other way round) under the
// same: flange plates 12 mm with 2 rows each side, web plates 6 mm with 3
// bolts, each member's end 2.5 mm short of the node. 110 kN·m is held by no
// plate, the members of sections too different for packs (an IPE 300 and a
// HEB 200, 50 mm steps) are refused: nothing registered.
TEST(UdfElabora, CoprigiuntiDiTraviEColonne)
{
    for (const bool travi : {true, false}) {
        TTelaio t;
        auto& d = t.d;
        const int32_t n = t.Nodo(0, 0, 300);
        const int32_t a = travi ? t.Asta(n, t.Nodo(500, 0, 300), 2, true) : t.Asta(t.Nodo(0, 0, 0), n, 2, false);
        const int32_t b = travi ? t.Asta(t.Nodo(-500, 0, 300), n, 2, true) : t.Asta(n, t.Nodo(0, 0, 600), 2, false);
        d.CercAsteNodo_ElaboraSollecitazioni(n, false);
        auto& lista = travi ? d.Selez.Trv : d.Selez.Pil;
        ASSERT_EQ(lista.Num, 2);
        t.Forze(lista.Elem[1], 0, 0, 10000, 1000000);
        TDialoghi dl;
        TCasoUnione c;
        c.NumElem = n, c.Direzione = 1;
        c.TipoUnione = travi ? UNI_UdfTM_06 : UNI_UdfTM_03;
        c.AstaPri1 = travi ? 1 : 2, c.AstaPri2 = travi ? 2 : 1;
        ASSERT_TRUE(d.CalcolaCaso(c)) << d.EsitoCaso.Motivo;
        EXPECT_TRUE(d.EsitoCaso.Verificato);
        const auto& u = d.Unione(d.Nodo(n).VetUnioni[1].Ind);
        EXPECT_EQ(u.EnumUnione, c.TipoUnione);
        EXPECT_EQ(travi ? u.Travi[1].Num : u.Pilastri[1].Num, lista.Elem[1].Num);
        EXPECT_EQ(travi ? u.Travi[2].Num : u.Pilastri[2].Num, lista.Elem[2].Num);
        EXPECT_TRUE(vantor::At(d.UnioniUdf, u.IndUnione).Dati.Designed());
        const auto& v = d.EsitoCaso.Verifiche;
        const auto voce = [&](const std::string& nome) {
            const auto i = std::find_if(v.begin(), v.end(), [&](const auto& x) { return x.Nome == nome; });
            EXPECT_NE(i, v.end()) << nome;
            return i != v.end() ? i->Sollecitazione / i->Resistenza : -1.0;
        };
        EXPECT_NEAR(voce("Ali: sezione netta dell'ala del profilo"), 0.98438, 5e-5);
        EXPECT_NEAR(voce("Ali: taglio dei bulloni (un piano di taglio)"), 0.91853, 5e-5);
        EXPECT_NEAR(voce("Anima: rifollamento dell'anima del profilo"), 0.55501, 5e-5);
        const float ca = travi ? d.Asta(a).ConIn : d.Asta(a).ConFi;
        const float cb = travi ? d.Asta(b).ConFi : d.Asta(b).ConIn;
        EXPECT_FLOAT_EQ(ca, 0.25f);
        EXPECT_FLOAT_EQ(cb, 0.25f);
        // Reopened, the stored record is designed again with its forces.
        ASSERT_TRUE(CalcolaParticolare(d, d.Nodo(n).VetUnioni[1].Ind, false)) << d.EsitoCaso.Motivo;
        EXPECT_TRUE(d.EsitoCaso.Verificato);
        EXPECT_NEAR(voce("Ali: sezione netta dell'ala del profilo"), 0.98438, 5e-5);
        EXPECT_EQ(d.Unioni.size(), 1u);
    }
    // Beyond every plate; members of different sections; a splice without
    // its second member; channels, which the splice is not laid out for.
    for (int caso = 0; caso < 4; ++caso) {
        TTelaio t;
        auto& d = t.d;
        auto upn = Profilo("UPN 300", 300, 100, 10, 16, 16);
        upn.Prof.Forma = 14;
        d.Tipi.push_back(upn);
        const int32_t tipo = caso == 3 ? 3 : 2;
        const int32_t n = t.Nodo(0, 0, 300);
        t.Asta(n, t.Nodo(500, 0, 300), tipo, true);
        if (caso != 2)
            t.Asta(t.Nodo(-500, 0, 300), n, caso == 1 ? 1 : tipo, true);
        d.CercAsteNodo_ElaboraSollecitazioni(n, false);
        t.Forze(d.Selez.Trv.Elem[1], 0, 0, 10000, 1100000);
        TDialoghi dl;
        TCasoUnione c;
        c.NumElem = n, c.Direzione = 1, c.TipoUnione = UNI_UdfTM_06, c.AstaPri1 = 1, c.AstaPri2 = caso == 2 ? 0 : 2;
        EXPECT_FALSE(d.CalcolaCaso(c)) << caso;
        const char* testo[] = {"Nessun numero di bulloni e nessuno spessore dei coprigiunti verificano il giunto",
                               "Profili diversi ai due lati del coprigiunto",
                               "Giunto con coprigiunti: servono le due travi in linea al nodo",
                               "Giunto con coprigiunti: previsto per profili a doppio T (I o H)"};
        EXPECT_TRUE(dl.s->HaMostrato(testo[caso])) << caso;
        EXPECT_FALSE(d.EsitoCaso.Verificato);
        EXPECT_EQ(d.PrimaUnione(n), -1) << caso;
        EXPECT_TRUE(d.UnioniUdf.empty()) << caso;
        EXPECT_FLOAT_EQ(d.Asta(1).ConIn, 0) << caso;
    }
    // Two columns alone, found and designed by the batch run as a splice.
    TTelaio t;
    auto& d = t.d;
    const int32_t n = t.Nodo(0, 0, 300);
    for (const int32_t a : {t.Asta(t.Nodo(0, 0, 0), n, 2, false), t.Asta(n, t.Nodo(0, 0, 600), 2, false)})
        for (auto* q : {&d.Asta(a).NiSoll.p, &d.Asta(a).NiSoll.n, &d.Asta(a).NfSoll.p, &d.Asta(a).NfSoll.n})
            q->T13 = 10000, q->M13 = 1000000;
    d.Nodo(n).NodoPoss = true;
    TDialoghi dl;
    const auto e = UDF_Elaborazione(d);
    EXPECT_EQ(e.Progettati, 1);
    EXPECT_EQ(e.Rifiutati, 0);
    ASSERT_EQ(d.Unioni.size(), 1u);
    EXPECT_EQ(d.Unioni[0].EnumUnione, UNI_UdfTM_03);
    EXPECT_TRUE(vantor::At(d.UnioniUdf, d.Unioni[0].IndUnione).Dati.Designed());
    // The columns' own end forces reached the designer: 100 kN·m as above.
    const auto& v = d.EsitoCaso.Verifiche;
    const auto i = std::find_if(v.begin(), v.end(), [](const auto& x) { return x.Nome == "Ali: sezione netta dell'ala del profilo"; });
    ASSERT_NE(i, v.end());
    EXPECT_NEAR(i->Sollecitazione / i->Resistenza, 0.98438, 5e-5);
}

// A base whose column is compressed by 500 kN in one combination and lifted
// by 100 kN in another, 50 kN of shear (piastra_base_sollevamento.py): the
// record keeps both signs, the plate takes 12 mm for the uplift (it was
// designed at 10 mm for the compression alone, the uplift lost). Stored and
// read back the record keeps them; a record stored before they were kept
// is read with its one value for both signs, 500 kN of compression and of
// uplift (30 mm), and says its forces are to be calculated again.
TEST(UdfElabora, SollecitazioniDiEntrambiISegni)
{
    TTelaio t;
    auto& d = t.d;
    const int32_t n = t.Base();
    TDialoghi dl;
    d.CercAsteNodo_ElaboraSollecitazioni(n, false);
    auto& col = d.Selez.Pil.Elem[1];
    t.Forze(col, 0, 5000, 0, 0);
    col.Soll.p.N = 10000, col.Soll.n.N = -50000;
    TCasoUnione c;
    c.NumElem = n, c.TipoUnione = UNI_UdfTM_02;
    ASSERT_TRUE(d.CalcolaCaso(c)) << d.EsitoCaso.Testo();
    const int32_t i = d.Nodo(n).VetUnioni[0].Ind;
    const auto& r = vantor::At(d.UnioniUdf, d.Unione(i).IndUnione).Dati;
    EXPECT_TRUE(r.ConEstremi());
    EXPECT_FLOAT_EQ(r.Leggi<float>(TDatiUdfTM::Inviluppo1), -50000);
    EXPECT_DOUBLE_EQ(r.Estremo(1, 0).Massimo, 10000);
    EXPECT_DOUBLE_EQ(r.Estremo(1, 0).Minimo, -50000);
    EXPECT_EQ(r.Piastra().Esterno, 12);
    const auto& v = d.EsitoCaso.Verifiche;
    ASSERT_EQ(v.size(), 6u);
    EXPECT_EQ(v[2].Nome, "Sollevamento: tirafondi e flessione della piastra");
    EXPECT_NEAR(v[2].Sollecitazione / v[2].Resistenza, 0.8839, 5e-4);
    EXPECT_NEAR(v[3].Sollecitazione, 0.4480, 5e-4);
    EXPECT_TRUE(d.EsitoCaso.Avviso.empty());

    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "udf_elabora_segni";
    fs::create_directories(dir);
    const fs::path f = dir / "segni.UnioniDiForza";
    ASSERT_TRUE(SalvaUnioni(d, f));
    {
        TTelaio s;
        CaricaFileUnioni(s.d, f);
        const auto& q = s.d.UnioniUdf.at(0).Dati;
        EXPECT_EQ(q, r);
        ASSERT_TRUE(CalcolaParticolare(s.d, 0, false));
        EXPECT_EQ(s.d.UnioniUdf.at(0).Dati.Piastra().Esterno, 12);
        EXPECT_TRUE(s.d.EsitoCaso.Avviso.empty());
        EXPECT_FALSE(dl.s->HaMostrato("forze da ricalcolare"));
    }
    // The same joint as stored before the extremes were kept: nothing there.
    for (std::size_t o = TDatiUdfTM::FirmaEstremi; o < TDatiUdfTM::Minimi2 + 12; ++o)
        vantor::At(d.UnioniUdf, d.Unione(i).IndUnione).Dati.Scrivi<uint8_t>(o, 0);
    ASSERT_TRUE(SalvaUnioni(d, f));
    TTelaio s;
    CaricaFileUnioni(s.d, f);
    const auto& q = s.d.UnioniUdf.at(0).Dati;
    EXPECT_FALSE(q.ConEstremi());
    EXPECT_EQ(q.Piastra().Esterno, 12);
    EXPECT_DOUBLE_EQ(q.Estremo(1, 0).Massimo, 50000);
    EXPECT_DOUBLE_EQ(q.Estremo(1, 0).Minimo, -50000);
    ASSERT_TRUE(CalcolaParticolare(s.d, 0, false)) << s.d.EsitoCaso.Testo();
    EXPECT_EQ(s.d.UnioniUdf.at(0).Dati.Piastra().Esterno, 30);
    EXPECT_NEAR(s.d.EsitoCaso.Verifiche.at(3).Sollecitazione, 0.9541, 5e-4);
    EXPECT_EQ(s.d.EsitoCaso.Avviso.rfind("forze da ricalcolare", 0), 0u);
    EXPECT_TRUE(dl.s->HaMostrato("forze da ricalcolare"));
    fs::remove_all(dir);
}

// The column's moment reaches the fixed base (kind 02) and no hinged one
// (kind 01): 500 kN and at least 200 kN of compression, 50 kN·m, 50 kN
// (piastra_base_sollevamento.py): 20 mm where the moment left out took
// 10 mm; a weak-axis moment on the fixed base is refused.
TEST(UdfElabora, PiastraDiBaseIncastrataColMomento)
{
    const struct {
        TEnumUnioni kind;
        float M12;
        bool progettata;
        int32_t spessore;
    } casi[] = {{UNI_UdfTM_02, 0, true, 20}, {UNI_UdfTM_01, 0, true, 10}, {UNI_UdfTM_02, 100000, false, 0}};
    for (const auto& c : casi) {
        TTelaio t;
        auto& d = t.d;
        const int32_t n = t.Base();
        TDialoghi dl;
        d.CercAsteNodo_ElaboraSollecitazioni(n, false);
        auto& col = d.Selez.Pil.Elem[1];
        t.Forze(col, 0, 5000, 0, 500000);
        col.Soll.p.N = -20000, col.Soll.n.N = -50000;
        col.Soll.p.M12 = col.Soll.n.M12 = c.M12;
        TCasoUnione k;
        k.NumElem = n, k.TipoUnione = c.kind;
        EXPECT_EQ(d.CalcolaCaso(k), c.progettata) << static_cast<int>(c.kind);
        if (!c.progettata) {
            EXPECT_TRUE(d.Unioni.empty());
            EXPECT_TRUE(dl.s->HaMostrato("Momento attorno all'asse debole della colonna"));
            continue;
        }
        const auto& r = vantor::At(d.UnioniUdf, d.Unione(d.Nodo(n).VetUnioni[0].Ind).IndUnione).Dati;
        EXPECT_EQ(r.Piastra().Esterno, c.spessore) << static_cast<int>(c.kind);
        if (c.kind == UNI_UdfTM_02) {
            ASSERT_EQ(d.EsitoCaso.Verifiche.size(), 6u);
            EXPECT_NEAR(d.EsitoCaso.Verifiche[2].Sollecitazione, 0.8266, 5e-4);
        }
    }
}

// The brace's own end shear reaches its connection: the largest sizes of
// its two local shears together, 180 and 240 daN: 300 daN (3 kN), the
// brace's checks as riferimenti/taglio_estremita_controventi.py gives them
// (designers' test). A record stored before the shear was kept is refused,
// to be calculated again.
TEST(UdfElabora, TaglioDEstremitaDelControvento)
{
    auto l = Profilo("L 100x10", 100, 100, 10, 10, 12);
    l.Prof.Forma = 1;
    TTelaio t;
    auto& d = t.d;
    d.Tipi.push_back(l);
    d.TipiPlinti[1].Bx = d.TipiPlinti[1].By = 200;
    const int32_t n = t.Base();
    const int32_t b = t.Asta(n, t.Nodo(100, 0, 100 * std::tan(70 * std::numbers::pi / 180)), 3, true);
    d.Asta(b).TipoElemMetallico = 2;
    TDialoghi dl;
    dl.s->testi = {std::string("10"), std::string("400")};
    d.CercAsteNodo_ElaboraSollecitazioni(n, false);
    ASSERT_EQ(d.Selez.Ctv.Num, 1);
    auto& ctv = d.Selez.Ctv.Elem[1].Soll;
    ctv.p.N = 30000, ctv.n.N = -5000;
    ctv.p.T12 = 180, ctv.n.T12 = -60, ctv.p.T13 = 100, ctv.n.T13 = -240;
    auto& col = d.Selez.Pil.Elem[1];
    col.Soll.p.N = -20000, col.Soll.n.N = -50000;
    TCasoUnione c;
    c.NumElem = n, c.TipoUnione = UNI_UdfTM_05, c.TraCtv2 = 1;
    ASSERT_TRUE(d.CalcolaCaso(c)) << d.EsitoCaso.Testo();
    EXPECT_EQ(d.EsitoCaso.Testo(), "verificato");
    const int32_t i = d.Nodo(n).VetUnioni[0].Ind;
    auto& r = vantor::At(d.UnioniUdf, d.Unione(i).IndUnione).Dati;
    EXPECT_TRUE(r.ConTaglioControventi());
    EXPECT_NEAR(r.Controvento(2).V, 300, 1e-4);
    const auto& v = d.EsitoCaso.Verifiche;
    const auto taglio =
        std::find_if(v.begin(), v.end(), [](const auto& x) { return x.Nome == "Controvento 1: taglio dei bulloni"; });
    ASSERT_NE(taglio, v.end());
    EXPECT_NEAR(taglio->Sollecitazione, 75003.7499, 1e-3);
    EXPECT_EQ(std::count_if(v.begin(), v.end(),
                            [](const auto& x) { return x.Nome.find("taglio d'estremità") != std::string::npos; }),
              6);
    for (std::size_t o = TDatiUdfTM::FirmaTaglioControventi; o < TDatiUdfTM::FineTaglioControventi; ++o)
        r.Scrivi<uint8_t>(o, 0);
    EXPECT_TRUE(std::isnan(r.Controvento(2).V));
    EXPECT_FALSE(CalcolaParticolare(d, i, false));
    EXPECT_EQ(d.EsitoCaso.Motivo.rfind("Taglio d'estremità dei controventi non salvato", 0), 0u);
}

// A braced base (kind 05): the brace, an L 100x10 at 70 degrees between
// 50 kN of push and 300 kN of pull, the column from 500 to 200 kN of
// compression (piastra_base_sollevamento.py): 81.91 kN of uplift and 102.61
// kN of shear reach the plate, 12 mm (the brace left out, it took 10 mm).
// The brace's connection (collegamento_controventi.py), its gusset beside
// the HEB 200 against a flange's face (fazzoletto_accanto_colonna.py): 4 M20
// on the 10 mm gusset asked, fillets of 3 mm on the plate and on the
// column; the anchors 400 mm deep in a 2 m plinth: "verificato", directly,
// reopened and in the batch run, which finds the brace's place itself. A
// record designed before gussets were designed beside the column, kept as
// it was, stays "verificato in parte". A brace that is no angle, or a
// record stored before the braces' sections were kept, has its plate
// designed and not its connection. A record stored before the brace's
// forces were kept is refused, to be calculated again.
TEST(UdfElabora, BaseControventataConLeForzeDelControvento)
{
    const std::string inserimento =
        "verificato in parte: verificati la piastra di base con le forze dei controventi e il loro collegamento al "
        "fazzoletto (bulloni, fazzoletto e saldature del fazzoletto alla piastra); non verificati l'inserimento del "
        "fazzoletto accanto alla colonna, la sua saldatura alla colonna e l'eccentricità del punto di lavoro, da "
        "verificare a parte";
    const std::string parziale =
        "verificato in parte: verificata la piastra di base con le forze dei controventi; non progettato il "
        "collegamento dei controventi (bulloni, fazzoletto e saldature del fazzoletto alla piastra), da progettare a "
        "parte";
    // A bracing shape the recognition admits at a base (an angle).
    auto l = Profilo("L 100x10", 100, 100, 10, 10, 12);
    l.Prof.Forma = 1;
    for (const int tipo : {3, 2}) {
        TTelaio t;
        auto& d = t.d;
        d.Tipi.push_back(l);
        // A plinth 2 m wide: 1.2 m leaves the anchors' edge short of the
        // brace's shear.
        d.TipiPlinti[1].Bx = d.TipiPlinti[1].By = 200;
        const int32_t n = t.Base();
        const int32_t b = t.Asta(n, t.Nodo(100, 0, 100 * std::tan(70 * std::numbers::pi / 180)), tipo, true);
        d.Asta(b).TipoElemMetallico = 2;
        TDialoghi dl;
        dl.s->testi = {std::string("10"), std::string("400")};
        d.CercAsteNodo_ElaboraSollecitazioni(n, false);
        ASSERT_EQ(d.Selez.Ctv.Num, 1);
        EXPECT_FLOAT_EQ(d.Selez.Ctv.Elem[1].Alzo, 70);
        d.Selez.Ctv.Elem[1].Soll.p.N = 30000, d.Selez.Ctv.Elem[1].Soll.n.N = -5000;
        auto& col = d.Selez.Pil.Elem[1];
        col.Soll.p.N = -20000, col.Soll.n.N = -50000;
        TCasoUnione c;
        c.NumElem = n, c.TipoUnione = UNI_UdfTM_05, c.TraCtv2 = 1;
        ASSERT_TRUE(d.CalcolaCaso(c)) << d.EsitoCaso.Testo();
        const int32_t i = d.Nodo(n).VetUnioni[0].Ind;
        auto& r = vantor::At(d.UnioniUdf, d.Unione(i).IndUnione).Dati;
        EXPECT_EQ(r.Piastra().Esterno, 12);
        EXPECT_TRUE(r.ControventoPresente(2));
        EXPECT_DOUBLE_EQ(r.Controvento(2).Nmax, 30000);
        EXPECT_DOUBLE_EQ(r.Controvento(2).Nmin, -5000);
        const auto& v = d.EsitoCaso.Verifiche;
        ASSERT_GE(v.size(), 6u);
        EXPECT_NEAR(v[2].Sollecitazione / v[2].Resistenza, 0.7239, 5e-4);
        EXPECT_NEAR(v[3].Sollecitazione, 0.7633, 5e-4);
        if (tipo == 2) {
            // An I as a brace: its connection is none of ours.
            EXPECT_FALSE(d.EsitoCaso.Verificato);
            EXPECT_EQ(d.EsitoCaso.Testo(), parziale);
            EXPECT_TRUE(dl.s->HaMostrato("Unione verificata in parte"));
            EXPECT_EQ(v.size(), 13u);
            ASSERT_TRUE(CalcolaParticolare(d, i, false));
            EXPECT_EQ(d.EsitoCaso.Testo(), parziale);
            continue;
        }
        EXPECT_TRUE(d.EsitoCaso.Verificato);
        EXPECT_EQ(d.EsitoCaso.Testo(), "verificato");
        EXPECT_FALSE(dl.s->HaMostrato("Unione verificata in parte"));
        // The plate's, the concrete's round the anchors, the brace's with
        // its gusset's welds and sections beside the column.
        ASSERT_EQ(v.size(), 25u);
        EXPECT_EQ(v[6].Nome, "Calcestruzzo: profondità di ancoraggio nel plinto");
        EXPECT_EQ(v[13].Nome, "Controvento 1: taglio dei bulloni");
        EXPECT_NEAR(v[16].Resistenza, 320482.91, 0.01);
        EXPECT_EQ(v[20].Nome, "Controvento 1: instabilità del fazzoletto compresso");
        EXPECT_NEAR(v[20].Resistenza, 88324.67, 0.01);
        EXPECT_EQ(v[22].Nome, "Controvento 1: saldature del fazzoletto alla colonna");
        EXPECT_NEAR(v[22].Sollecitazione, 0.2675, 5e-5);
        EXPECT_EQ(r.Fazzoletto(), 10);
        EXPECT_EQ(r.ControventoCollegamento(2).Bulloni, 4);
        EXPECT_EQ(r.ControventoCollegamento(2).Diametro, 20);
        EXPECT_EQ(r.ControventoCollegamento(2).Gola, 3);
        EXPECT_EQ(r.GolaFazzolettoColonna(2), 3);
        // The brace ends 45 mm short of its first bolt, 625.494 from the
        // working point (designers/riferimenti/fazzoletto_accanto_colonna.py).
        EXPECT_NEAR(r.EstremoCtv(2), 580.494, 1e-3);
        EXPECT_NEAR(d.Asta(b).ConIn, 58.0494, 1e-4);
        EXPECT_EQ(d.Unione(i).Ctv[2].Num, b);
        EXPECT_FLOAT_EQ(r.ControventoProfilo(2).B, 100);
        EXPECT_FLOAT_EQ(r.ControventoProfilo(2).Sigma, 2750);
        ASSERT_TRUE(CalcolaParticolare(d, i, false));
        EXPECT_EQ(d.EsitoCaso.Testo(), "verificato");
        {
            // Its report on its own: the plate and the braces' connection
            // both in the one file.
            const fs::path dir = fs::path(MOVRA_TEST_TMP) / "udf_base_controventata";
            fs::remove_all(dir);
            fs::create_directories(dir);
            std::vector<fs::path> fogli;
            std::string motivo;
            ASSERT_TRUE(DocumentiUnioneTM(r, dir / "base.rtf", {}, fogli, motivo)) << motivo;
            std::ifstream in(dir / "base.rtf", std::ios::binary);
            const std::string txt{std::istreambuf_iterator<char>(in), {}};
            EXPECT_NE(txt.find("Piastra di base su calcestruzzo"), std::string::npos);
            EXPECT_NE(txt.find("Collegamento dei controventi alla piastra di base"), std::string::npos);
        }
        // Designed before: its gusset's welds to the column not kept, the
        // record accepted as it was.
        for (std::size_t o = TDatiUdfTM::FirmaFazzoletti; o < TDatiUdfTM::FineFazzoletti; ++o)
            r.Scrivi<uint8_t>(o, 0);
        d.FinestraProgettistaTM = [](TDatiUdfTM&) { return false; };
        ASSERT_TRUE(CalcolaParticolare(d, i, false));
        EXPECT_EQ(d.EsitoCaso.Testo(), inserimento);
        d.FinestraProgettistaTM = nullptr;
        ASSERT_TRUE(CalcolaParticolare(d, i, false));
        EXPECT_EQ(d.EsitoCaso.Testo(), "verificato");
        // Stored before the braces' sections were kept: the plate again,
        // the connection not designed.
        for (std::size_t o = TDatiUdfTM::FirmaControventi; o < TDatiUdfTM::FineControventi; ++o)
            r.Scrivi<uint8_t>(o, 0);
        ASSERT_TRUE(CalcolaParticolare(d, i, false));
        EXPECT_EQ(d.EsitoCaso.Testo(), parziale);
        EXPECT_EQ(r.Piastra().Esterno, 12);
        EXPECT_EQ(r.ControventoCollegamento(2).Bulloni, 0);
        for (std::size_t o = TDatiUdfTM::FirmaEstremi; o < TDatiUdfTM::FineEstremi; ++o)
            r.Scrivi<uint8_t>(o, 0);
        EXPECT_FALSE(CalcolaParticolare(d, i, false));
        EXPECT_EQ(d.EsitoCaso.Motivo.rfind("Forze dei controventi non salvate", 0), 0u);
        EXPECT_EQ(vantor::At(d.UnioniUdf, d.Unione(i).IndUnione).Dati.Piastra().Esterno, 12);
    }
    for (const bool nelPiano : {true, false}) {
        // The batch run: the same forces from the members' ends, the brace
        // in the column's plane; out of it the recognition leaves it out of
        // the base, whose plate would never see its forces: refused.
        TTelaio s;
        const int32_t m = s.Base();
        s.d.Tipi.push_back(l);
        s.d.TipiPlinti[1].Bx = s.d.TipiPlinti[1].By = 200;
        const float z = 100 * std::tan(70 * std::numbers::pi / 180);
        const int32_t q = s.Asta(m, nelPiano ? s.Nodo(0, 100, z) : s.Nodo(100, 0, z), 3, true);
        s.d.Asta(q).TipoElemMetallico = 2;
        s.d.Asta(q).NiSoll.p.N = 30000, s.d.Asta(q).NiSoll.n.N = -5000;
        s.d.Asta(1).NiSoll.p.N = -20000, s.d.Asta(1).NiSoll.n.N = -50000;
        s.d.Nodo(m).NodoPoss = true;
        TDialoghi dl;
        dl.s->testi = {std::string("10"), std::string("400")};
        const auto e = UDF_Elaborazione(s.d);
        EXPECT_EQ(e.Progettati, nelPiano ? 1 : 0);
        EXPECT_EQ(e.Rifiutati, nelPiano ? 0 : 1);
        EXPECT_EQ(e.Parziali, 0);
        ASSERT_EQ(e.Messaggi.size(), nelPiano ? 0u : 1u);
        if (!nelPiano) {
            EXPECT_EQ(e.Messaggi[0].rfind("Nodo " + std::to_string(m) + ": non verificato: Controventi alla base fuori "
                                          "dal piano della colonna",
                                          0),
                      0u);
            EXPECT_TRUE(s.d.Unioni.empty());
            continue;
        }
        ASSERT_EQ(s.d.Unioni.size(), 1u);
        EXPECT_EQ(s.d.Unioni[0].EnumUnione, UNI_UdfTM_05);
        const auto& r = vantor::At(s.d.UnioniUdf, s.d.Unioni[0].IndUnione).Dati;
        EXPECT_EQ(r.Piastra().Esterno, 12);
        EXPECT_EQ(std::max(r.ControventoCollegamento(2).Bulloni, r.ControventoCollegamento(3).Bulloni), 4);
    }
    // An L 50x5 under the same pull: no bolts and gusset hold it
    // (collegamento_controventi.py, case C2), the base is refused.
    TTelaio t;
    auto& d = t.d;
    auto p = Profilo("L 50x5", 50, 50, 5, 5, 7);
    p.Prof.Forma = 1;
    d.Tipi.push_back(p);
    d.TipiPlinti[1].Bx = d.TipiPlinti[1].By = 200;
    const int32_t n = t.Base();
    const int32_t b = t.Asta(n, t.Nodo(100, 0, 100 * std::tan(70 * std::numbers::pi / 180)), 3, true);
    d.Asta(b).TipoElemMetallico = 2;
    TDialoghi dl;
    dl.s->testi = {std::string("10"), std::string("400")};
    d.CercAsteNodo_ElaboraSollecitazioni(n, false);
    d.Selez.Ctv.Elem[1].Soll.p.N = 30000, d.Selez.Ctv.Elem[1].Soll.n.N = -5000;
    d.Selez.Pil.Elem[1].Soll.p.N = -20000, d.Selez.Pil.Elem[1].Soll.n.N = -50000;
    TCasoUnione c;
    c.NumElem = n, c.TipoUnione = UNI_UdfTM_05, c.TraCtv2 = 1;
    EXPECT_FALSE(d.CalcolaCaso(c));
    EXPECT_EQ(d.EsitoCaso.Testo(), "non verificato: Nessun numero di bulloni e nessuno spessore del fazzoletto "
                                   "verificano il collegamento del controvento");
    EXPECT_TRUE(d.Unioni.empty());
}

// The braced base above stored and checked as it is at the steps of a
// seismic assessment (designers/riferimenti/piastra_base_esistente.py,
// second part): the column from 500 to 350 kN of compression, the brace
// from 50 kN of push to 250 kN of pull (step A) or 400 kN (step B). Every
// check of the plate and of the brace's connection, the row's ratio the
// largest: the angle's net section 0.7801 at A, 1.2481 at B (fails); the
// brace's bolts in shear 0.6643 at A, over FC 1.35 0.8968 (the row's then),
// 1.0629 at B; the plate's shear 85.505 kN at A, 136.808 kN at B, its
// uplift none at A, 25.877 kN at B (0.2287). At the node the step's members
// give the same row, computed, also from a selection of the step's own. A connection the design would not make again, or
// a step without the brace's forces, is not computed.
TEST(UdfElabora, BaseControventataSalvataVerificataAiPassi)
{
    auto l = Profilo("L 100x10", 100, 100, 10, 10, 12);
    l.Prof.Forma = 1;
    TTelaio t;
    auto& d = t.d;
    d.Tipi.push_back(l);
    d.TipiPlinti[1].Bx = d.TipiPlinti[1].By = 200;
    const int32_t n = t.Base();
    const int32_t asta = t.Asta(n, t.Nodo(100, 0, 100 * std::tan(70 * std::numbers::pi / 180)), 3, true);
    d.Asta(asta).TipoElemMetallico = 2;
    TDialoghi dl;
    dl.s->testi = {std::string("10"), std::string("400")};
    d.CercAsteNodo_ElaboraSollecitazioni(n, false);
    ASSERT_EQ(d.Selez.Ctv.Num, 1);
    auto& ctv = d.Selez.Ctv.Elem[1].Soll;
    ctv.p.N = 30000, ctv.n.N = -5000;
    auto& col = d.Selez.Pil.Elem[1].Soll;
    col.p.N = -20000, col.n.N = -50000;
    TCasoUnione c;
    c.NumElem = n, c.TipoUnione = UNI_UdfTM_05, c.TraCtv2 = 1;
    ASSERT_TRUE(d.CalcolaCaso(c)) << d.EsitoCaso.Testo();
    ASSERT_EQ(d.EsitoCaso.Testo(), "verificato");
    const auto& u = d.Unione(d.Nodo(n).VetUnioni[0].Ind);
    const TDatiUdfTM rec = vantor::At(d.UnioniUdf, u.IndUnione).Dati;
    ASSERT_EQ(rec.ControventoCollegamento(2).Bulloni, 4);
    const auto passo = [](double pull) {
        TForzePassoUnione f;
        f.Nmax = -35000, f.Nmin = -50000;
        f.Controventi[1] = {true, 70, pull, -5000, 0};
        return f;
    };
    const auto cerca = [](const progettisti::TVerificaUnione& v, const std::string& nome) {
        const auto i = std::find_if(v.Verifiche.begin(), v.Verifiche.end(),
                                    [&](const auto& x) { return x.Nome == nome; });
        return i == v.Verifiche.end() ? nullptr : &*i;
    };
    const struct {
        double pull, FC, rapporto, bulloni, sollevamento, taglio;
        bool tiene;
    } casi[] = {{25000, 1, 0.7801, 0.6643, 0, 85.505, true},
                {25000, 1.35, 0.8968, 0.8968, 0, 85.505, true},
                {40000, 1, 1.2481, 1.0629, 0.2287, 136.808, false}};
    for (const auto& k : casi) {
        const auto v = VerificaUnioneTMPasso(rec, passo(k.pull), k.FC, vantor::TNormativa::DM2018);
        ASSERT_TRUE(v.Calcolata) << v.Messaggio;
        const auto* b = cerca(v, "Controvento 1: taglio dei bulloni");
        ASSERT_NE(b, nullptr);
        EXPECT_NEAR(b->Sollecitazione / b->Resistenza, k.bulloni, 5e-4) << k.pull << " " << k.FC;
        double massimo = 0;
        for (const auto& x : v.Verifiche)
            massimo = std::max(massimo, x.Rapporto());
        EXPECT_DOUBLE_EQ(v.Rapporto, massimo);
        EXPECT_NEAR(v.Rapporto, k.rapporto, 5e-4) << v.Governante;
        const auto* sn = cerca(v, "Controvento 1: sezione netta dell'angolare");
        ASSERT_NE(sn, nullptr);
        EXPECT_NEAR(sn->Resistenza, 320482.91, 0.01);
        const auto* vb = cerca(v, "Taglio (attrito e tirafondi)");
        ASSERT_NE(vb, nullptr);
        EXPECT_NEAR(vb->Sollecitazione / 1e3, k.taglio, 5e-4);
        EXPECT_EQ(v.Soddisfatta(), k.tiene) << k.pull << " " << v.Rapporto << " " << v.Governante;
        // The plate's checks and the connection's beside the column all in.
        EXPECT_NE(cerca(v, "Controvento 1: saldature del fazzoletto alla colonna"), nullptr);
        EXPECT_NE(cerca(v, "Controvento 1: saldature del fazzoletto alla piastra"), nullptr);
        if (k.sollevamento > 0) {
            const auto* s = cerca(v, "Sollevamento: tirafondi e flessione della piastra");
            ASSERT_NE(s, nullptr);
            EXPECT_NEAR(s->Sollecitazione / s->Resistenza, k.sollevamento, 5e-4);
            EXPECT_NEAR(s->Sollecitazione / 1e3, 25.877, 5e-4);
        } else {
            EXPECT_EQ(cerca(v, "Sollevamento: tirafondi e flessione della piastra"), nullptr);
        }
    }
    // Nothing of the stored joint changes under the checks.
    EXPECT_TRUE(rec == vantor::At(d.UnioniUdf, u.IndUnione).Dati);

    // At the node, the step's members as the run selects them.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    ctv.p.N = 40000, ctv.n.N = -5000;
    col.p.N = -35000, col.n.N = -50000;
    const auto e = VerificaUnioniNodoPGA(d, n, 1, vantor::TNormativa::DM2018, 0.8, nan, nan);
    ASSERT_EQ(e.Unioni.size(), 1u);
    EXPECT_TRUE(e.Unioni[0].Calcolata) << e.Unioni[0].Motivo;
    EXPECT_TRUE(e.Calcolata());
    EXPECT_DOUBLE_EQ(e.Rapporto(), VerificaUnioneTMPasso(rec, passo(40000), 1, vantor::TNormativa::DM2018).Rapporto);
    // The run's road: the step's selection on its own, the joint model's
    // left as it was (here emptied): the base's column read from the step's.
    const auto sel = std::make_unique<TUdf_Dati_SelezElementi>(d.Selez);
    d.Selez = {};
    const TUdf_Dati& modello = d;
    const auto r = VerificaUnioniNodoPGA(modello, *sel, n, 1, vantor::TNormativa::DM2018, 0.8, nan, nan);
    ASSERT_EQ(r.Unioni.size(), 1u);
    EXPECT_TRUE(r.Unioni[0].Calcolata) << r.Unioni[0].Motivo;
    EXPECT_DOUBLE_EQ(r.Rapporto(), e.Rapporto());

    // Not computed: bolts the design would not choose, a step without the
    // brace.
    TDatiUdfTM altro = rec;
    altro.SetControventoCollegamento(2, {3, 20, 3});
    const auto a = VerificaUnioneTMPasso(altro, passo(25000), 1, vantor::TNormativa::DM2018);
    EXPECT_FALSE(a.Calcolata);
    EXPECT_NE(a.Messaggio.find("va ricalcolata"), std::string::npos) << a.Messaggio;
    auto senza = passo(25000);
    senza.Controventi[1].Presente = false;
    EXPECT_FALSE(VerificaUnioneTMPasso(rec, senza, 1, vantor::TNormativa::DM2018).Calcolata);
}

TEST(UdfElabora, SpessoreDelFazzolettoChiesto)
{
    // A base with bracing (case 5): the gusset asked; cancel and a text
    // that is no integer design nothing; -3 is stored as 1.
    const struct {
        std::optional<std::string> risposta;
        bool progettata;
        int32_t spessore;
    } casi[] = {{std::nullopt, false, 0}, {"abc", false, 0}, {"2.5", false, 0}, {"-3", true, 1}, {"12", true, 12}};
    for (const auto& c : casi) {
        TTelaio t;
        auto& d = t.d;
        const int32_t n = t.Base();
        TDialoghi dl;
        dl.s->testi = {c.risposta};
        EXPECT_EQ(t.CasoBase(n, UNI_UdfTM_05, -50000, 0), c.progettata) << c.risposta.value_or("annullata");
        if (c.progettata) {
            const auto& u = d.Unione(d.Nodo(n).VetUnioni[0].Ind);
            EXPECT_EQ(vantor::At(d.UnioniUdf, u.IndUnione).Dati.Fazzoletto(), c.spessore);
        } else {
            EXPECT_TRUE(d.Unioni.empty());
        }
    }
    // A case that takes no gusset never asks for one (the anchors' depth only).
    TTelaio t;
    const int32_t n = t.Base();
    TDialoghi dl;
    dl.s->testi = {std::nullopt};
    EXPECT_TRUE(t.CasoBase(n, UNI_UdfTM_02, -50000, 0));
    EXPECT_TRUE(dl.s->testi.empty());
    EXPECT_FALSE(dl.s->HaMostrato("valore in mm"));
    EXPECT_TRUE(dl.s->HaMostrato("profondità di ancoraggio"));
}

// The anchors' depth asked of a new base (calcestruzzo_tirafondi.py): a HEB
// 200 on a 1.2 m plinth, 500 kN of compression to 100 kN of uplift, 50 kN
// of shear. Not given, the plate is designed and the concrete left to
// check ("verificato in parte"); 400 mm deep every check holds; 100 mm the
// cone fails; a text that is no depth refuses. Stored, written to the file
// and read back; a record written before the depth was kept reads as not
// given, never as checked. Under compression with the shear within the
// friction nothing is left.
TEST(UdfElabora, ProfonditaDeiTirafondiChiesta)
{
    const std::string parte = "verificato in parte: verificata la piastra di base; non verificato il calcestruzzo "
                              "attorno ai tirafondi (cono, sfilamento, rottura laterale, pry-out e bordo): "
                              "profondità di ancoraggio non data, da verificare a parte";
    static constexpr const char* kAderenza = "non verificato: tensione di aderenza caratteristica degli ancoranti "
                                             "chimici non valida (dopo C, in N/mm², maggiore di 0)";
    static constexpr const char* kClasse =
        "non verificato: classe dei tirafondi non prevista (4.6, 4.8, 5.6, 5.8, 6.8, 8.8 o 10.9)";
    const struct {
        std::optional<std::string> risposta;
        bool progettata;
        const char* testo;
    } casi[] = {{std::nullopt, true, nullptr},
                {"0", true, nullptr},
                {"400", true, "verificato"},
                {"100", false, "non verificato: Calcestruzzo attorno ai tirafondi non verificato: ancoraggio insufficiente"},
                {"abc", false, "non verificato: profondità di ancoraggio dei tirafondi non valida"},
                {"-5", false, "non verificato: profondità di ancoraggio dei tirafondi non valida"},
                {"400 U", true, "verificato"},
                {"400 C 10", false, "non verificato: Calcestruzzo attorno ai tirafondi non verificato: ancoraggio insufficiente"},
                {"400 X", false, "non verificato: profondità di ancoraggio dei tirafondi non valida"},
                {"400 U 3", false, "non verificato: profondità di ancoraggio dei tirafondi non valida"},
                {"400 C", false, kAderenza},
                {"400 c 0", false, kAderenza},
                {"400 C dieci", false, kAderenza},
                // The rods' class (tirafondi_acciaio.py); a hooked bar has none.
                {"400 5,6", true, "verificato"},
                {"400 7.7", false, kClasse},
                {"400 C 10 9.9", false, kClasse},
                {"400 U 8.8", false, "non verificato: profondità di ancoraggio dei tirafondi non valida"},
                {"400 5.6 X", false, "non verificato: profondità di ancoraggio dei tirafondi non valida"}};
    for (const auto& c : casi) {
        TTelaio t;
        auto& d = t.d;
        const int32_t n = t.Base();
        TDialoghi dl;
        dl.s->testi = {c.risposta};
        d.CercAsteNodo_ElaboraSollecitazioni(n, false);
        auto& col = d.Selez.Pil.Elem[1];
        t.Forze(col, 0, 5000, 0, 0);
        col.Soll.p.N = 10000, col.Soll.n.N = -50000;
        TCasoUnione k;
        k.NumElem = n, k.TipoUnione = UNI_UdfTM_01;
        EXPECT_EQ(d.CalcolaCaso(k), c.progettata) << c.risposta.value_or("nessuna");
        EXPECT_EQ(d.EsitoCaso.Testo(), c.testo ? std::string(c.testo) : parte) << c.risposta.value_or("nessuna");
        if (!c.progettata) {
            EXPECT_TRUE(d.Unioni.empty());
            if (c.risposta && *c.risposta == "400 C 10") {
                // Bonded: cone (k1 7.7, γinst 1.4) and bond with the shear
                // (tirafondi_uncinati_chimici.py).
                const auto& w = d.EsitoCaso.Verifiche;
                const auto it = std::find_if(w.begin(), w.end(), [](const auto& v) {
                    return v.Nome == "Calcestruzzo: trazione e taglio";
                });
                ASSERT_NE(it, w.end());
                EXPECT_NEAR(it->Sollecitazione, 1.0785, 5e-5);
            }
            continue;
        }
        const int32_t i = d.Nodo(n).VetUnioni[0].Ind;
        auto& r = vantor::At(d.UnioniUdf, d.Unione(i).IndUnione).Dati;
        if (c.testo == nullptr) {
            EXPECT_TRUE(r.CalcestruzzoDaVerificare());
            continue;
        }
        EXPECT_DOUBLE_EQ(r.ProfonditaTirafondi(), 400);
        EXPECT_FALSE(r.CalcestruzzoDaVerificare());
        const bool uncinati = *c.risposta == "400 U";
        EXPECT_EQ(r.TipoTirafondi(), uncinati ? 1 : 0);
        const std::string classe = *c.risposta == "400 5,6" ? "5.6" : "8.8";
        EXPECT_EQ(r.ClasseTirafondi(), classe);
        if (uncinati) {
            // The hook's bond in place of the nut's pull-out, and tension
            // and shear together (tirafondi_uncinati_chimici.py).
            const auto& w = d.EsitoCaso.Verifiche;
            EXPECT_TRUE(std::none_of(w.begin(), w.end(), [](const auto& v) {
                return v.Nome == "Calcestruzzo: sfilamento del tirafondo";
            }));
            const auto it = std::find_if(w.begin(), w.end(), [](const auto& v) {
                return v.Nome == "Calcestruzzo: trazione e taglio";
            });
            ASSERT_NE(it, w.end());
            EXPECT_NEAR(it->Sollecitazione, 0.8142, 5e-5);
        }
        const auto bordo = std::find_if(d.EsitoCaso.Verifiche.begin(), d.EsitoCaso.Verifiche.end(), [](const auto& v) {
            return v.Nome == "Calcestruzzo: rottura del bordo a taglio";
        });
        ASSERT_NE(bordo, d.EsitoCaso.Verifiche.end());
        EXPECT_NEAR(bordo->Resistenza, 73202.71, 0.01);
        fs::create_directories(MOVRA_TEST_TMP);
        const fs::path f = fs::path(MOVRA_TEST_TMP) / "udf_tirafondi.UnioniDiForza";
        ScriviFileUnioni(d, f);
        TUdf_Dati letti;
        CaricaFileUnioni(letti, f);
        fs::remove(f);
        ASSERT_EQ(letti.UnioniUdf.size(), d.UnioniUdf.size());
        EXPECT_DOUBLE_EQ(vantor::At(letti.UnioniUdf, d.Unione(i).IndUnione).Dati.ProfonditaTirafondi(), 400);
        EXPECT_EQ(vantor::At(letti.UnioniUdf, d.Unione(i).IndUnione).Dati.TipoTirafondi(), uncinati ? 1 : 0);
        EXPECT_EQ(vantor::At(letti.UnioniUdf, d.Unione(i).IndUnione).Dati.ClasseTirafondi(), classe);
        ASSERT_TRUE(CalcolaParticolare(d, i, false));
        EXPECT_EQ(d.EsitoCaso.Testo(), "verificato");
        for (std::size_t o = TDatiUdfTM::FirmaTirafondi; o < TDatiUdfTM::FineTirafondi; ++o)
            r.Scrivi<uint8_t>(o, 0);
        EXPECT_TRUE(r.CalcestruzzoDaVerificare());
        ASSERT_TRUE(CalcolaParticolare(d, i, false));
        EXPECT_EQ(d.EsitoCaso.Testo(), parte);
    }
    TTelaio t;
    const int32_t n = t.Base();
    TDialoghi dl;
    EXPECT_TRUE(t.CasoBase(n, UNI_UdfTM_01, -50000, 5000));
    EXPECT_EQ(t.d.EsitoCaso.Testo(), "verificato");
}

// A record tagged before the anchors' kind was kept holds headed anchors
// whatever its bytes beyond say; setting its depth again keeps that and
// clears them. The kind and a bonded anchor's strength read back.
TEST(UdfElabora, TipoDeiTirafondiNelRecord)
{
    TDatiUdfTM r;
    r.Scrivi<int32_t>(TDatiUdfTM::FirmaTirafondi, TDatiUdfTM::VersioneTirafondi);
    r.Scrivi<float>(TDatiUdfTM::TirafondiHef, 300);
    r.Scrivi<uint8_t>(TDatiUdfTM::TirafondiDaVerificare, 1);
    r.Scrivi<uint8_t>(TDatiUdfTM::TirafondiTipo, 2);
    r.Scrivi<float>(TDatiUdfTM::TirafondiTau, 9);
    EXPECT_EQ(r.TipoTirafondi(), 0);
    EXPECT_EQ(r.TauTirafondi(), 0);
    EXPECT_DOUBLE_EQ(r.ProfonditaTirafondi(), 300);
    r.SetProfonditaTirafondi(350);
    EXPECT_EQ(r.TipoTirafondi(), 0);
    EXPECT_EQ(r.TauTirafondi(), 0);
    EXPECT_TRUE(r.CalcestruzzoDaVerificare());
    r.SetTipoTirafondi(2, 7.5f);
    EXPECT_EQ(r.TipoTirafondi(), 2);
    EXPECT_FLOAT_EQ(static_cast<float>(r.TauTirafondi()), 7.5f);
    EXPECT_DOUBLE_EQ(r.ProfonditaTirafondi(), 350);
    EXPECT_TRUE(r.CalcestruzzoDaVerificare());
    // A record tagged with the kind but before the rods' class was kept
    // has the 8.8 rods it was designed with; the class then reads back
    // beside the kind, the strength and the depth.
    r.Scrivi<int32_t>(TDatiUdfTM::FirmaTirafondi, TDatiUdfTM::VersioneTipoTirafondi);
    r.Scrivi<uint8_t>(TDatiUdfTM::TirafondiClasse, 1);
    EXPECT_EQ(r.ClasseTirafondi(), "8.8");
    EXPECT_EQ(r.TipoTirafondi(), 2);
    EXPECT_FALSE(r.SetClasseTirafondi("7.7"));
    EXPECT_TRUE(r.SetClasseTirafondi("4.6"));
    EXPECT_EQ(r.ClasseTirafondi(), "4.6");
    EXPECT_EQ(r.TipoTirafondi(), 2);
    EXPECT_FLOAT_EQ(static_cast<float>(r.TauTirafondi()), 7.5f);
    EXPECT_DOUBLE_EQ(r.ProfonditaTirafondi(), 350);
    EXPECT_TRUE(r.CalcestruzzoDaVerificare());
    r.SetProfonditaTirafondi(300);
    EXPECT_EQ(r.ClasseTirafondi(), "4.6");
}

TEST(UdfElabora, CampiDelRecordSenzaSovrapposizioni)
{
    auto c = TDatiUdfTM::Campi();
    std::sort(c.begin(), c.end(), [](const auto& a, const auto& b) { return a.Posizione < b.Posizione; });
    for (std::size_t i = 1; i < c.size(); ++i)
        EXPECT_LE(c[i - 1].Posizione + c[i - 1].Larghezza, c[i].Posizione) << c[i - 1].Nome << " / " << c[i].Nome;
    EXPECT_LE(c.back().Posizione + c.back().Larghezza, TDatiUdfTM::Dimensione);
    // The bracing flags, the gusset and the steel-grade codes apart.
    TDatiUdfTM r;
    r.SetControventoPresente(2, true);
    r.SetFazzoletto(12);
    r.Scrivi<uint8_t>(TDatiUdfTM::CodiceAcciaio1, 2);
    r.Scrivi<uint8_t>(TDatiUdfTM::CodiceAcciaio2, 1);
    r.Scrivi<uint8_t>(TDatiUdfTM::CodiceAcciaio3, 3);
    EXPECT_TRUE(r.ControventoPresente(2));
    EXPECT_FALSE(r.ControventoPresente(1));
    EXPECT_EQ(r.Fazzoletto(), 12);
    EXPECT_EQ(r.Leggi<uint8_t>(TDatiUdfTM::CodiceAcciaio1), 2);
}

TEST(UdfElabora, ConversioniEAttivazione)
{
    EXPECT_FLOAT_EQ(TUdf_Dati::ConvertiAlzoSezione(180), 180);
    EXPECT_FLOAT_EQ(TUdf_Dati::ConvertiAlzoSezione(181), -179);
    EXPECT_FLOAT_EQ(TUdf_Dati::ConvertiAlzoSezione(270), -90);
    EXPECT_EQ(TUdf_Dati::Carica_Dati_ProfType(21), 1);
    EXPECT_EQ(TUdf_Dati::Carica_Dati_ProfType(1), 2);
    EXPECT_EQ(TUdf_Dati::Carica_Dati_ProfType(22), 2);
    TTelaio t;
    auto& d = t.d;
    EXPECT_EQ(d.AssegnaGruppo(-1), 0);
    EXPECT_EQ(d.NumGruppoUnione, 0);
    const int32_t n = t.Nodo(0, 0, 300);
    for (int i = 0; i < 3; ++i)
        t.Asta(t.Nodo(0, 0, 0), n, 1, false);
    for (int i = 0; i < 5; ++i)
        t.Asta(n, t.Nodo(100.0f * (i + 1), 0, 300), 2, true);
    d.CercAsteNodo(n, d.Selez);
    d.Selez.Ctv.Num = 5;
    d.Selez.Ctv.Elem[5] = d.Selez.Trv.Elem[5];
    d.VettUnioni_AttivaUnione(UNI_UdfTM_10, true, n, 1, -1, 1, 0, {0, 3}, {2}, {0, 5});
    const auto& u = d.Unione(d.Nodo(n).VetUnioni[1].Ind);
    EXPECT_EQ(u.Pilastri[1].Num, d.Selez.Pil.Elem[3].Num);
    EXPECT_EQ(u.Pilastri[2].Num, 0);
    EXPECT_EQ(u.Ctv[1].Num, 0);
    EXPECT_EQ(u.Ctv[2].Num, d.Selez.Trv.Elem[5].Num);
    EXPECT_EQ(d.Nodo(n).FondiAstaPri1, 0);
    EXPECT_EQ(d.Nodo(n).FondiAstaPri2, 0);
    EXPECT_EQ(u.NumAstePri, 1);
    EXPECT_EQ(u.NumGruppo, 1);
    // A column keeps its axis angle also as its roll; a beam its own roll.
    EXPECT_FLOAT_EQ(u.Pilastri[1].Roll, d.Selez.Pil.Elem[3].RotAsse);
    EXPECT_FLOAT_EQ(u.Travi[1].Roll, d.Selez.Trv.Elem[2].Roll);
    EXPECT_THROW(d.VettUnioni_AttivaUnione(UNI_UdfTM_10, true, n, 13, -1, 0, 0, {}, {}, {}), vantor::ERangeError);
}

TEST(UdfElabora, NodiPossibiliProgettatiESalvati)
{
    TTelaio t;
    auto& d = t.d;
    const int32_t n = t.Base();
    d.Nodo(n).NodoPoss = true;
    TDialoghi dl;
    // Without forces the thinnest plate holds.
    const auto e = UDF_Elaborazione(d);
    EXPECT_EQ(e.Progettati, 1);
    EXPECT_EQ(e.Rifiutati, 0);
    ASSERT_EQ(d.PrimaUnione(n), 0);
    EXPECT_EQ(UDF_Elaborazione(d).Progettati, 0);
    // A base where the plate finds no room is reported with its reason.
    {
        TTelaio s;
        const int32_t m = s.Nodo(0, 0, 0, 2);
        s.Asta(m, s.Nodo(0, 0, 300), 1, false);
        s.d.Nodo(m).NodoPoss = true;
        const auto r = UDF_Elaborazione(s.d);
        EXPECT_EQ(r.Progettati, 0);
        EXPECT_EQ(r.Rifiutati, 1);
        ASSERT_EQ(r.Messaggi.size(), 1u);
        EXPECT_EQ(r.Messaggi[0], "Nodo " + std::to_string(m) +
                                     ": non verificato: Unione non Applicabile - Spazio necessario per la piastra non "
                                     "disponibile");
        EXPECT_TRUE(s.d.Unioni.empty());
    }

    // A column node with an IPE 300 on each flange, 150 kN of shear each:
    // the one without axial force holds with three bolts, the one with 60 kN
    // is refused. The node is not done: the refused side is reported by
    // itself and the designed one stays registered. The column runs on
    // above (a head would be offered first).
    {
        TTelaio s;
        const int32_t m = s.Nodo(0, 0, 300);
        s.Asta(s.Nodo(0, 0, 0), m, 1, false);
        s.Asta(m, s.Nodo(0, 0, 600), 1, false);
        const int32_t buona = s.Asta(m, s.Nodo(0, 500, 300), 2, true);
        const int32_t tesa = s.Asta(m, s.Nodo(0, -500, 300), 2, true);
        for (const auto& [a, N] : {std::pair{buona, 0.0f}, std::pair{tesa, 6000.0f}})
            for (auto* q : {&s.d.Asta(a).NiSoll.p, &s.d.Asta(a).NiSoll.n})
                q->N = N, q->T13 = 15000;
        s.d.Nodo(m).NodoPoss = true;
        const auto r = UDF_Elaborazione(s.d);
        EXPECT_EQ(r.Progettati, 0);
        EXPECT_EQ(r.Rifiutati, 1);
        EXPECT_EQ(r.Parziali, 1);
        ASSERT_EQ(r.Messaggi.size(), 1u);
        EXPECT_EQ(r.Messaggi[0], "Nodo " + std::to_string(m) +
                                     ", lato Dietro: non verificato: Nessun numero di bulloni verifica l'unione");
        ASSERT_GE(s.d.PrimaUnione(m), 0);
        ASSERT_EQ(s.d.Unioni.size(), 1u);
        const auto& u = s.d.Unioni[0];
        EXPECT_EQ(u.EnumUnione, UNI_UdfTM_28);
        EXPECT_EQ(u.Travi[1].Num, buona);
        EXPECT_EQ(vantor::At(s.d.UnioniUdf, u.IndUnione).Dati.Leggi<uint8_t>(TDatiUdfTM::NumBulloni), 3);
        EXPECT_FLOAT_EQ(s.d.Asta(tesa).ConIn, 0);
    }

    // A column node with a beam on a flange and a brace in the web's plane,
    // where no beam is: the beam's fin plate is designed, the brace has no
    // joint, and the node says so. The column runs on above.
    {
        TTelaio s;
        auto l = Profilo("L 100x10", 100, 100, 10, 10, 12);
        l.Prof.Forma = 1;
        s.d.Tipi.push_back(l);
        const int32_t m = s.Nodo(0, 0, 300);
        s.Asta(s.Nodo(0, 0, 0), m, 1, false);
        s.Asta(m, s.Nodo(0, 0, 600), 1, false);
        const int32_t trave = s.Asta(m, s.Nodo(0, 500, 300), 2, true);
        const int32_t ctv = s.Asta(s.Nodo(300, 0, 0), m, 3, true);
        s.d.Asta(ctv).TipoElemMetallico = 2;
        s.d.Nodo(m).NodoPoss = true;
        const auto r = UDF_Elaborazione(s.d);
        EXPECT_EQ(r.Progettati, 0);
        EXPECT_EQ(r.Rifiutati, 1);
        EXPECT_EQ(r.Parziali, 1);
        ASSERT_EQ(r.Messaggi.size(), 1u);
        EXPECT_EQ(r.Messaggi[0],
                  "Nodo " + std::to_string(m) + ": aste senza unione: asta " + std::to_string(ctv) + " (controvento)");
        ASSERT_EQ(s.d.Unioni.size(), 1u);
        EXPECT_EQ(s.d.Unioni[0].EnumUnione, UNI_UdfTM_28);
        EXPECT_EQ(s.d.Unioni[0].Travi[1].Num, trave);
    }

    // A beam that brings the column's flange 60 kN·m with 100 kN gets its
    // extended end plate (12 mm, flangia_ala_colonna.py); a beam without
    // moment on the other flange keeps its fin plate.
    {
        TTelaio s;
        const int32_t m = s.Nodo(0, 0, 300);
        s.Asta(s.Nodo(0, 0, 0), m, 1, false);
        s.Asta(m, s.Nodo(0, 0, 600), 1, false);
        const int32_t incastrata = s.Asta(m, s.Nodo(0, 500, 300), 2, true);
        const int32_t appoggiata = s.Asta(m, s.Nodo(0, -500, 300), 2, true);
        for (const auto& [a, M] : {std::pair{incastrata, 600000.0f}, std::pair{appoggiata, 0.0f}})
            for (auto* q : {&s.d.Asta(a).NiSoll.p, &s.d.Asta(a).NiSoll.n})
                q->M13 = M, q->T13 = 10000;
        s.d.Nodo(m).NodoPoss = true;
        const auto r = UDF_Elaborazione(s.d);
        EXPECT_EQ(r.Progettati, 1);
        EXPECT_EQ(r.Rifiutati, 0);
        ASSERT_EQ(s.d.Unioni.size(), 2u);
        for (const auto& u : s.d.Unioni) {
            const bool flangia = u.Travi[1].Num == incastrata;
            EXPECT_EQ(u.EnumUnione, flangia ? UNI_UdfTM_10 : UNI_UdfTM_28);
            if (flangia)
                EXPECT_EQ(vantor::At(s.d.UnioniUdf, u.IndUnione).Dati.Leggi<int32_t>(TDatiUdfTM::Risultato24756), 12);
        }
        EXPECT_FLOAT_EQ(s.d.Asta(incastrata).ConIn, 11.2f);
    }

    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "udf_elabora";
    fs::create_directories(dir);
    const fs::path f = dir / "prova.UnioniDiForza";
    fs::remove(f);
    ASSERT_TRUE(SalvaUnioni(d, f));
    const auto l = LeggiFileUnioni(f);
    ASSERT_EQ(l.Unioni.size(), 1u);
    EXPECT_EQ(l.UnioniUdf[0].Dati.Piastra().Larghezza, 300);
    // A file of a newer version is kept as it is.
    {
        std::ofstream o(f, std::ios::binary | std::ios::trunc);
        const int32_t v = 11;
        o.write(reinterpret_cast<const char*>(&v), 4);
    }
    EXPECT_FALSE(SalvaUnioni(d, f));
    EXPECT_EQ(fs::file_size(f), 4u);
    EXPECT_TRUE(dl.s->HaMostrato("versione più recente"));
}

// The joints' file of a later release is not read: the step's check of a
// steel node refuses it, the node not checked with the reason; the joints
// away from the nodes are not listed from it; the joints' window's reader
// and a save from this version refuse it. The file stays byte for byte.
TEST(UdfElabora, UnioniDiUnaVersionePiuRecenteNonLette)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "udf_unioni_recenti";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path base = dir / "Archivio";
    const fs::path file = PercorsoFileUnioni(base);
    {
        TUdf_Dati d({}, base, &m, nullptr, nullptr);
        d.ImportaSezioni();
        d.LeggeArchivio(true);
        ScriviFileUnioni(d, file);
    }
    std::vector<uint8_t> b = vantor::CaricaFile(file);
    b[0] = 12;
    {
        std::ofstream o(file, std::ios::binary | std::ios::trunc);
        o.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
    const std::string atteso = "è stato scritto da una versione più recente del programma (versione 12";
    checkdata::TNodoStru n;
    checks::TRichiestaUnioniNodoPGA q;
    q.Modello = &m, q.Base = base.string(), q.Nodo = &n;
    try {
        VerificaUnioniAcciaioPGA(q);
        ADD_FAILURE() << "a later release's joints were read";
    } catch (const checks::ENonVerificabile& e) {
        EXPECT_NE(std::string(e.what()).find(atteso), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("restano non verificate"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(UnioniAcciaioFuoriDaiNodi(m, base, {}).empty());
    TUdf_Dati d({}, base, &m, nullptr, nullptr);
    d.ImportaSezioni();
    d.LeggeArchivio(true);
    const int32_t nodi = d.NumNodi;
    try {
        CaricaUnioniProgetto(d);
        ADD_FAILURE() << "a later release's joints were loaded";
    } catch (const vantor::EVersioneFile& e) {
        EXPECT_NE(e.Messaggio().find(atteso), std::string::npos) << e.Messaggio();
    }
    EXPECT_EQ(d.NumNodi, nodi);
    TDialoghi dl;
    EXPECT_FALSE(SalvaUnioni(d, file));
    EXPECT_TRUE(dl.s->HaMostrato("versione più recente del programma (versione 12)"));
    EXPECT_EQ(vantor::CaricaFile(file), b);
    fs::remove_all(dir);
}

} // namespace udf_elabora

namespace udf_elabora {

// Two HEB 200 columns butt-welded at 300 cm (saldatura_testa.py case A's
// forces on the lower column: N 5 000 / -60 000 daN, M13 400 000 daN·cm,
// T13 3 000 daN, M12 50 000, T12 500, Mt 2 000 daN·cm): registered in
// slot 1 with both columns, no member changed, the record keeps type 2,
// the section's name, the angles 0 and both columns' actions; reopened,
// reported and drawn the same. Two IPE 300 in line (case B: M 120 kN·m,
// V 150 kN): registered with both beams; under 250 kN (case C) nothing is
// registered; kinked 20° in plan (a cut of 10° each) verified in part,
// each beam cut by 10° the opposite way.
TEST(UdfElabora, GiuntiSaldatiDiTesta)
{
    // The steel's ultimate strength as the materials editor keeps it.
    const auto rottura = [](TTelaio& t) {
        t.m.EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1).fk2 = 4300;
    };
    // Each column in turn with case A's forces, the other with half of
    // them: the weld takes the larger, whichever column is the first.
    for (const bool sottoForte : {true, false}) {
        TTelaio t;
        rottura(t);
        auto& d = t.d;
        const int32_t n = t.Nodo(0, 0, 300);
        const int32_t sotto = t.Asta(t.Nodo(0, 0, 0), n, 1, false);
        const int32_t sopra = t.Asta(n, t.Nodo(0, 0, 600), 1, false);
        for (const int32_t a : {sotto, sopra}) {
            const float f = (a == sotto) == sottoForte ? 1.0f : 0.5f;
            for (auto* e : {&d.Asta(a).NiSoll, &d.Asta(a).NfSoll}) {
                e->p.N = 5000 * f, e->n.N = -60000 * f;
                for (auto* q : {&e->p, &e->n})
                    q->T13 = 3000 * f, q->M13 = 400000 * f, q->T12 = 500 * f, q->M12 = 50000 * f, q->Mt = 2000 * f;
            }
        }
        d.CercAsteNodo_ElaboraSollecitazioni(n, false);
        ASSERT_EQ(d.Selez.Pil.Num, 2);
        TDialoghi dl;
        TCasoUnione c;
        c.NumElem = n, c.Direzione = 1, c.TipoUnione = UNI_UdfCE_01, c.AstaPri1 = 1, c.AstaPri2 = 2;
        ASSERT_TRUE(d.CalcolaCaso(c)) << d.EsitoCaso.Motivo;
        EXPECT_TRUE(d.EsitoCaso.Verificato);
        const auto voce = [&](const std::string& nome) {
            const auto& v = d.EsitoCaso.Verifiche;
            const auto k = std::find_if(v.begin(), v.end(), [&](const auto& x) { return x.Nome == nome; });
            EXPECT_NE(k, v.end()) << nome;
            return k != v.end() ? k->Sollecitazione / k->Resistenza : -1.0;
        };
        const std::string nm = "Saldature a piena penetrazione: sforzo normale e flessione (sezione del profilo)";
        EXPECT_NEAR(voce(nm), 0.676650, 5e-6);
        EXPECT_NEAR(voce("Torsione (Saint-Venant)"), 0.0403815, 5e-7);
        const int32_t i = d.Nodo(n).VetUnioni[1].Ind;
        ASSERT_GE(i, 0);
        const auto& u = d.Unione(i);
        EXPECT_EQ(u.EnumUnione, UNI_UdfCE_01);
        EXPECT_EQ(u.Pilastri[1].Num + u.Pilastri[2].Num, sotto + sopra);
        EXPECT_TRUE(d.UnioniUdf.empty());
        ASSERT_EQ(d.UnioniUce.size(), 1u);
        const auto& rec = d.UnioniUce[0].Dati;
        EXPECT_EQ(rec[4], 2);
        const TUdFCE r = LeggiRecordUce(rec);
        EXPECT_EQ(r.NomeSezione, "Tipologia 1");
        EXPECT_FLOAT_EQ(r.Alzo, 0);
        EXPECT_FLOAT_EQ(r.Alfa, 0);
        EXPECT_FLOAT_EQ(r.Rotazione, 0);
        EXPECT_FLOAT_EQ(r.Acciaio1.fy, 275);
        EXPECT_EQ(r.Max1.Nome, "Slu-Inv-Max");
        EXPECT_EQ(r.Min2.Nome, "Slu-Inv-Min");
        // The first column's strong-axis moment and the second's least axial force, in daN·m and daN.
        const bool primoForte = (d.Selez.Pil.Elem[1].Num == sotto) == sottoForte;
        EXPECT_FLOAT_EQ(r.Max1.Momento1, primoForte ? -4000 : -2000);
        EXPECT_FLOAT_EQ(r.Min2.SN, primoForte ? -30000 : -60000);
        EXPECT_TRUE(RecordUce(r) == rec);
        for (const int32_t a : {sotto, sopra}) {
            EXPECT_FLOAT_EQ(d.Asta(a).ConIn, 0);
            EXPECT_FLOAT_EQ(d.Asta(a).ConFi, 0);
        }
        ASSERT_TRUE(CalcolaParticolare(d, i, false)) << d.EsitoCaso.Motivo;
        EXPECT_NEAR(voce(nm), 0.676650, 5e-6);
        EXPECT_TRUE(d.UnioniUce[0].Dati == rec);
        TEsitoUnione e;
        std::string motivo;
        ASSERT_TRUE(RiprogettaUnione(d, d.Unione(i), e, motivo)) << motivo;
        EXPECT_TRUE(e.Verificato);
        const fs::path dir = fs::path(MOVRA_TEST_TMP) / "udf_elabora";
        fs::create_directories(dir);
        std::vector<fs::path> fogli;
        ASSERT_TRUE(DocumentiUnione(d, d.Unione(i), dir / "saldatura.rtf", dir / "saldatura", fogli, motivo)) << motivo;
        ASSERT_EQ(fogli.size(), 1u);
        const auto esito = controllo_dxf::Controlla(fogli[0]);
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << esito.log;
        }
        // The file keeps it, read back the same.
        const fs::path file = dir / "saldatura.UnioniDiForza";
        ASSERT_TRUE(SalvaUnioni(d, file));
        TUdf_Dati letto;
        CaricaFileUnioni(letto, file);
        ASSERT_EQ(letto.UnioniUce.size(), 1u);
        EXPECT_TRUE(letto.UnioniUce[0].Dati == rec);
    }
    {
        // A steel without its ultimate strength: refused with the
        // materials' own message, nothing registered.
        TTelaio t;
        auto& d = t.d;
        const int32_t n = t.Nodo(0, 0, 300);
        t.Asta(t.Nodo(0, 0, 0), n, 1, false);
        t.Asta(n, t.Nodo(0, 0, 600), 1, false);
        d.CercAsteNodo_ElaboraSollecitazioni(n, false);
        TDialoghi dl;
        TCasoUnione c;
        c.NumElem = n, c.Direzione = 1, c.TipoUnione = UNI_UdfCE_01, c.AstaPri1 = 1, c.AstaPri2 = 2;
        EXPECT_FALSE(d.CalcolaCaso(c));
        EXPECT_TRUE(dl.s->HaMostrato("Acciaio da carpenteria n. 1 (S275): la tensione di rottura fu non può essere minore di "
                                     "quella di snervamento fy."));
        EXPECT_TRUE(d.Unioni.empty());
        EXPECT_TRUE(d.UnioniUce.empty());
    }
    const struct {
        float T13, Y2;
        bool registrata;
        float taglio;
        const char* parziale;
    } casi[] = {{15000, 0, true, 0, ""},
                {25000, 0, false, 0, ""},
                {15000, 36.397f, true, 10,
                 "non verificata la deviazione delle forze delle ali allo spigolo del giunto (taglio inclinato di 10.0° "
                 "in pianta e 0.0° in prospetto): irrigidimento da verificare a parte"}};
    for (const auto& k : casi) {
        TTelaio t;
        rottura(t);
        auto& d = t.d;
        const int32_t n = t.Nodo(200, 0, 300);
        // The second beam turned 20° in plan when Y2 is tan 20° x 100.
        const int32_t t1 = t.Asta(t.Nodo(0, 0, 300), n, 2, true);
        const int32_t t2 = t.Asta(n, t.Nodo(300, k.Y2, 300), 2, true);
        for (const int32_t a : {t1, t2})
            for (auto* e : {&d.Asta(a).NiSoll, &d.Asta(a).NfSoll}) {
                e->p.N = 2000, e->n.N = -2000;
                for (auto* q : {&e->p, &e->n})
                    q->T13 = k.T13, q->M13 = 1200000;
            }
        d.CercAsteNodo_ElaboraSollecitazioni(n, false);
        ASSERT_EQ(d.Selez.Trv.Num, 2);
        TDialoghi dl;
        TCasoUnione c;
        c.NumElem = n, c.Direzione = 1, c.TipoUnione = UNI_UdfCE_02, c.AstaPri1 = 1, c.AstaPri2 = 2;
        EXPECT_EQ(d.CalcolaCaso(c), k.registrata) << d.EsitoCaso.Motivo;
        EXPECT_EQ(d.UnioniUce.size(), k.registrata ? 1u : 0u);
        if (!k.registrata) {
            EXPECT_TRUE(dl.s->HaMostrato("La sezione del profilo al giunto saldato di testa non regge le sollecitazioni"));
            EXPECT_EQ(d.PrimaUnione(n), -1);
            EXPECT_FLOAT_EQ(d.Asta(t1).TagliaFiO, 0);
            continue;
        }
        EXPECT_EQ(d.EsitoCaso.VerificaParziale, k.parziale);
        EXPECT_EQ(d.EsitoCaso.Verificato, std::string(k.parziale).empty());
        const auto& u = d.Unione(d.Nodo(n).VetUnioni[1].Ind);
        EXPECT_EQ(u.Travi[1].Num + u.Travi[2].Num, t1 + t2);
        const TUdFCE r = LeggiRecordUce(d.UnioniUce[0].Dati);
        EXPECT_NEAR(std::abs(r.Alfa), k.taglio, 1e-4);
        // The two beams cut the opposite ways by the plan angle.
        EXPECT_NEAR(std::abs(d.Asta(t1).TagliaFiO), k.taglio, 1e-4);
        EXPECT_NEAR(d.Asta(t1).TagliaFiO, -d.Asta(t2).TagliaInO, 1e-4);
    }
}

} // namespace udf_elabora

namespace udf_elabora {

// Two IPE 300 in line at a ridge, each falling 10° from the node
// (riferimenti/giunti_saldati_testa.py): the cut vertical (elevation 0),
// 10° off each beam's square section, verified in part; the same beams
// on one straight slope: the cut square to them (elevation -10), verified.
// A second pair copies the first's joint (same section and angles: its
// group); a source of another section is not copied, with the message.
TEST(UdfElabora, GiuntiSaldatiInclinatiECopiati)
{
    const auto telaio = [](TTelaio& t, float x0, bool colmo, int32_t tip) {
        t.m.EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1).fk2 = 4300;
        auto& d = t.d;
        const float dz = 35.2654f; // 200 tan 10°
        const int32_t n = t.Nodo(x0 + 200, 0, 300);
        const int32_t a = t.Asta(t.Nodo(x0, 0, 300 - dz), n, tip, true);
        const int32_t b = t.Asta(n, t.Nodo(x0 + 400, 0, colmo ? 300 - dz : 300 + dz), tip, true);
        for (const int32_t m : {a, b})
            for (auto* e : {&d.Asta(m).NiSoll, &d.Asta(m).NfSoll})
                for (auto* q : {&e->p, &e->n})
                    q->N = 2000, q->T13 = 5000, q->M13 = 500000;
        return std::array<int32_t, 3>{n, a, b};
    };
    const auto progetta = [](TUdf_Dati& d, int32_t n, int32_t sorgente) {
        d.CercAsteNodo_ElaboraSollecitazioni(n, false);
        TCasoUnione c;
        c.NumElem = n, c.NumElemSorg = sorgente, c.Direzione = 1, c.TipoUnione = UNI_UdfCE_02, c.AstaPri1 = 1,
        c.AstaPri2 = 2;
        return d.CalcolaCaso(c);
    };
    for (const bool colmo : {true, false}) {
        TTelaio t;
        auto& d = t.d;
        const auto [n, a, b] = telaio(t, 0, colmo, 2);
        TDialoghi dl;
        ASSERT_TRUE(progetta(d, n, 0)) << d.EsitoCaso.Motivo;
        const TUdFCE r = LeggiRecordUce(d.UnioniUce[0].Dati);
        EXPECT_NEAR(r.Alzo, colmo ? 0 : -10, 1e-4) << colmo;
        EXPECT_NEAR(r.Alfa, 0, 1e-4);
        EXPECT_NEAR(std::abs(r.AlzoAsta), 10, 1e-4);
        EXPECT_EQ(d.EsitoCaso.Verificato, !colmo);
        EXPECT_EQ(d.EsitoCaso.VerificaParziale,
                  colmo ? "non verificata la deviazione delle forze delle ali allo spigolo del giunto (taglio inclinato "
                          "di 0.0° in pianta e 10.0° in prospetto): irrigidimento da verificare a parte"
                        : "");
        EXPECT_NEAR(std::abs(d.Asta(a).TagliaFiV), colmo ? 0 : 10, 1e-4);
        EXPECT_NEAR(std::abs(d.Asta(b).TagliaInV), colmo ? 0 : 10, 1e-4);
    }
    TTelaio t;
    auto& d = t.d;
    const auto [n1, a1, b1] = telaio(t, 0, false, 2);
    const auto [n2, a2, b2] = telaio(t, 1000, false, 2);
    d.Tipi.push_back(d.Tipi[2]);
    const auto [n3, a3, b3] = telaio(t, 2000, false, 3);
    TDialoghi dl;
    ASSERT_TRUE(progetta(d, n1, 0));
    ASSERT_TRUE(progetta(d, n2, n1)) << d.EsitoCaso.Motivo;
    EXPECT_FALSE(dl.s->HaMostrato("Copia non possibile. Sarà eseguito il calcolo"));
    // Copies of the groups: designing the third joint grows the joints'
    // list, which may move the first two.
    const auto gruppo1 = d.Unione(d.Nodo(n1).VetUnioni[1].Ind).NumGruppo;
    const auto gruppo2 = d.Unione(d.Nodo(n2).VetUnioni[1].Ind).NumGruppo;
    EXPECT_EQ(gruppo2, gruppo1);
    ASSERT_TRUE(progetta(d, n3, n1)) << d.EsitoCaso.Motivo;
    EXPECT_TRUE(dl.s->HaMostrato("Copia non possibile. Sarà eseguito il calcolo"));
    EXPECT_NE(d.Unione(d.Nodo(n3).VetUnioni[1].Ind).NumGruppo, gruppo1);
    EXPECT_EQ(LeggiRecordUce(d.UnioniUce[2].Dati).NomeSezione, "Tipologia 3");
    EXPECT_EQ(TUdf_Dati::GeneraNomeSezioneCE(12), "Tipologia 12");
}

} // namespace udf_elabora

namespace udf_elabora {

// A beam butt-welded on its support's face (designers/riferimenti/
// saldatura_appoggio.py). An IPE 300 on a HEB 200 column's flange
// (case F: N +/- 20 kN, M 60 kN·m, V 100 kN), offered on its side and
// designed when chosen there: registered in the side's slot with the
// beam alone, shortened to the flange, the record keeping the column's
// profile, the face and the column's actions, reopened, reported, drawn
// and read back from the file the same. An IPE 200 on the column's web
// with a beam on the web's other side: both shears on the web. Two
// IPE 200 secondaries on an IPE 400 primary through the node, designed
// by the batch in slots 1 and 2 (case J), no member left unsaid; a
// secondary that does not lie within the primary's web refused.
// Double angle cleats of two IPE 300 secondaries either side of an IPE 400
// primary's web (08, and 09 whose cover plate is not designed), 150 kN and
// 100 kN on the same bolts; raised to flush tops, notched over the
// primary's flange (riferimenti designers/squadrette.py). A moment is
// refused with its reason, as 09 with one secondary.
TEST(UdfElabora, SquadretteDiTraviSecondarie)
{
    const auto forze = [](TTelaio& t, int32_t a, float T13, float M13) {
        for (auto* e : {&t.d.Asta(a).NiSoll, &t.d.Asta(a).NfSoll})
            for (auto* q : {&e->p, &e->n})
                q->T13 = T13, q->M13 = M13;
    };
    const auto rapporto = [](const TEsitoUnione& e, const std::string& nome) {
        const auto& v = e.Verifiche;
        const auto k = std::find_if(v.begin(), v.end(), [&](const auto& x) { return x.Nome == nome; });
        EXPECT_NE(k, v.end()) << nome;
        return k != v.end() ? k->Sollecitazione / k->Resistenza : -1.0;
    };
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "udf_elabora";
    fs::create_directories(dir);
    const struct {
        TEnumUnioni k;
        float livello, V1, M;
        bool secondaDopo;
    } casi[] = {{UNI_UdfTM_08, 0, 15000, 0, true},      {UNI_UdfTM_09, 0, 15000, 0, true},
                {UNI_UdfTM_08, -5, 10000, 0, true},     {UNI_UdfTM_08, 0, 15000, 600000, true},
                {UNI_UdfTM_09, 0, 15000, 0, false},     {UNI_UdfTM_09, -5, 10000, 0, true},
                {UNI_UdfTM_09, -5, 10000, 100000, true}};
    for (const auto& k : casi) {
        TTelaio t;
        auto& d = t.d;
        d.Tipi.push_back(Profilo("IPE 400", 400, 180, 8.6f, 13.5f, 21));
        const int32_t n = t.Nodo(0, 0, 300);
        const int32_t p1 = t.Asta(t.Nodo(-400, 0, 300), n, 3, true);
        const int32_t p2 = t.Asta(n, t.Nodo(400, 0, 300), 3, true);
        const int32_t s1 = t.Asta(n, t.Nodo(0, 400, 300), 2, true);
        const int32_t s2 = t.Asta(n, t.Nodo(0, -400, 300), 2, true);
        d.Asta(s1).NiPosZ = d.Asta(s2).NiPosZ = k.livello;
        forze(t, s1, k.V1, k.M);
        forze(t, s2, 10000, 0);
        d.CercAsteNodo_ElaboraSollecitazioni(n, false);
        const auto pos = [&](int32_t a) {
            for (int32_t i = 1; i <= d.Selez.Trv.Num; ++i)
                if (d.Selez.Trv.Elem[i].Num == a)
                    return i;
            return 0;
        };
        TDialoghi dl;
        TCasoUnione c;
        c.NumElem = n, c.TipoUnione = k.k, c.Direzione = 1, c.AstaPri1 = pos(p1), c.AstaPri2 = pos(p2);
        c.AstaSec1 = pos(s1), c.AstaSec2 = k.secondaDopo ? pos(s2) : 0;
        const bool ok = d.CalcolaCaso(c);
        // A cover plate asks the secondaries' tops flush with the primary's.
        const bool sotto = k.k == UNI_UdfTM_09 && k.livello == 0 && k.secondaDopo;
        if ((k.M > 0 && k.k == UNI_UdfTM_08) || !k.secondaDopo || sotto) {
            EXPECT_FALSE(ok);
            const std::string testo =
                k.M > 0 ? "Squadrette: la trave porta all'unione un momento di 60,00 kNm, che le squadrette non trasmettono"
                : sotto ? "Squadrette + coprigiunto: il coprigiunto passa sopra la trave principale e chiede le ali "
                          "superiori delle travi secondarie a filo di quella della principale o più in alto"
                        : "Squadrette + coprigiunto: servono le due travi secondarie ai lati della principale";
            EXPECT_EQ(d.EsitoCaso.Motivo, testo);
            EXPECT_TRUE(dl.s->HaMostrato(testo));
            EXPECT_TRUE(d.Unioni.empty());
            EXPECT_FLOAT_EQ(d.Asta(s1).ConIn, 0);
            continue;
        }
        ASSERT_TRUE(ok) << d.EsitoCaso.Motivo;
        EXPECT_TRUE(d.EsitoCaso.Verificato) << d.EsitoCaso.Motivo;
        EXPECT_TRUE(d.EsitoCaso.VerificaParziale.empty()) << d.EsitoCaso.VerificaParziale;
        const auto& r = d.UnioniUdf[0].Dati;
        // The primary goes on past the node; 09's cover plate, under the
        // secondary's 10 kNm as the designer's test (coprigiunto_squadrette.py),
        // its width along the primary in the record.
        EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::FirmaSquadrette), TDatiUdfTM::VersioneSquadrette);
        EXPECT_EQ(r.Leggi<uint8_t>(TDatiUdfTM::PrincipaleInterrotta), 0);
        EXPECT_NEAR(rapporto(d.EsitoCaso, "Rottura a blocco della faccia d'appoggio"), k.livello == 0 ? 0.579492 : 0.386328,
                    5e-6);
        if (k.k == UNI_UdfTM_09) {
            EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::LunghezzaCoprigiunto), 150);
            EXPECT_FLOAT_EQ(r.Leggi<float>(TDatiUdfTM::CoprigiuntoSpessore), 8);
            EXPECT_FLOAT_EQ(r.Leggi<float>(TDatiUdfTM::CoprigiuntoLunghezza), 356);
            EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::CoprigiuntoBulloni), 2);
            EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::CoprigiuntoDiametro), 20);
            if (k.M > 0)
                EXPECT_NEAR(rapporto(d.EsitoCaso, "Coprigiunto compresso nel varco (flessione per instabilità, curva c)"),
                            0.615168, 5e-6);
        } else {
            EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::LunghezzaCoprigiunto), 0);
        }
        EXPECT_EQ(r.Leggi<uint8_t>(TDatiUdfTM::NumBulloni), 3);
        EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::LatoSquadrette), 70);
        EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::SpessoreSquadrette), 7);
        EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::Lunghezza), 220);
        EXPECT_EQ(r.Leggi<uint8_t>(TDatiUdfTM::TipoSquadrette), 3);
        EXPECT_EQ(r.Leggi<uint8_t>(TDatiUdfTM::EntrambiLati), 1);
        const int32_t i = d.Nodo(n).VetUnioni[1].Ind;
        ASSERT_GE(i, 0);
        const auto& u = d.Unione(i);
        EXPECT_EQ(u.EnumUnione, k.k);
        EXPECT_TRUE(u.Travi[1].Num == p1 || u.Travi[1].Num == p2);
        EXPECT_EQ(u.Travi[2].Num, s1);
        EXPECT_EQ(u.Travi[3].Num, s2);
        // Each secondary 8 mm clear of the primary's web (8.6 / 2 + 8).
        EXPECT_FLOAT_EQ(d.Asta(s1).ConIn, 1.23f);
        EXPECT_FLOAT_EQ(d.Asta(s2).ConIn, 1.23f);
        if (k.livello == 0) {
            EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::Larghezza), 50);
            EXPECT_NEAR(rapporto(d.EsitoCaso, "Rifollamento dell'anima della trave"), 0.898409, 5e-6);
            EXPECT_NEAR(rapporto(d.EsitoCaso, "Taglio locale dell'anima di supporto, sezione netta"), 0.570262, 5e-6);
            EXPECT_FLOAT_EQ(d.Asta(s1).NiSagSh, 0);
            EXPECT_FLOAT_EQ(d.Asta(s1).NiSagIh, 0);
        } else {
            // Flush tops: notched 34.5 deep, 85.7 long.
            EXPECT_EQ(r.Leggi<int32_t>(TDatiUdfTM::Larghezza), 0);
            EXPECT_NEAR(rapporto(d.EsitoCaso, "Rottura a blocco dell'anima della trave intagliata"), 0.625607, 5e-6);
            EXPECT_NEAR(rapporto(d.EsitoCaso, "Flessione della sezione intagliata (anima sola)"), 0.465683, 5e-6);
            EXPECT_NEAR(d.Asta(s1).NiSagSh, 3.45, 1e-5);
            EXPECT_NEAR(d.Asta(s1).NiSagSb, 8.57, 1e-5);
            EXPECT_FLOAT_EQ(d.Asta(s1).NiSagIh, 0);
        }
        TEsitoUnione es;
        std::string motivo;
        ASSERT_TRUE(RiprogettaUnione(d, u, es, motivo)) << motivo;
        EXPECT_TRUE(es.Verificato);
        ASSERT_TRUE(CalcolaParticolare(d, i, false)) << d.EsitoCaso.Motivo;
        EXPECT_TRUE(d.UnioniUdf[0].Dati == r);
        std::vector<fs::path> fogli;
        const std::string nome = "squadrette_" + std::string(k.k == UNI_UdfTM_08 ? "8" : "9") +
                                 (k.livello != 0 ? "_intagliata" : "") + (k.M > 0 ? "_momento" : "");
        ASSERT_TRUE(DocumentiUnione(d, u, dir / (nome + ".rtf"), dir / nome, fogli, motivo)) << motivo;
        ASSERT_EQ(fogli.size(), 1u);
        {
            // 09's report gives its cover plate; none is left undesigned.
            std::ifstream in(dir / (nome + ".rtf"), std::ios::binary);
            const std::string rtf{std::istreambuf_iterator<char>(in), {}};
            EXPECT_EQ(rtf.find("UNIONE VERIFICATA IN PARTE"), std::string::npos);
            EXPECT_EQ(rtf.find("Coprigiunto 8 x 150 x 356 mm") != std::string::npos, k.k == UNI_UdfTM_09);
            EXPECT_NE(rtf.find("UNIONE VERIFICATA"), std::string::npos);
        }
        const auto esito = controllo_dxf::Controlla(fogli[0]);
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << esito.log;
        }
        // The batch designs the kind the node is recognised as, 08, on the
        // beam-to-beam chooser's pair: the same joint.
        if (k.k == UNI_UdfTM_08 && k.livello == 0) {
            d.CancellaUnioneNodo(n, true);
            ASSERT_FALSE(d.SeNodoConUnione(n));
            TEsitoElaborazione eb;
            ElaboraNodo(d, n, eb);
            EXPECT_EQ(eb.Progettati, 1) << (eb.Messaggi.empty() ? "" : eb.Messaggi[0]);
            EXPECT_EQ(eb.Rifiutati, 0);
            const int32_t j = d.Nodo(n).VetUnioni[1].Ind;
            ASSERT_GE(j, 0);
            EXPECT_EQ(d.Unione(j).EnumUnione, UNI_UdfTM_08);
            EXPECT_EQ(d.UnioniUdf.back().Dati.Leggi<int32_t>(TDatiUdfTM::Lunghezza), 220);
        }
    }
    // A primary ending at the node is lengthened past the cleats: half the
    // secondary's web, the angle's leg and the gap, 0.355 + 7 + 0.8 cm.
    TTelaio t;
    auto& d = t.d;
    d.Tipi.push_back(Profilo("IPE 400", 400, 180, 8.6f, 13.5f, 21));
    const int32_t n = t.Nodo(0, 0, 300);
    const int32_t p1 = t.Asta(t.Nodo(-400, 0, 300), n, 3, true);
    const int32_t s1 = t.Asta(n, t.Nodo(0, 400, 300), 2, true);
    forze(t, s1, 6000, 0);
    d.CercAsteNodo_ElaboraSollecitazioni(n, false);
    TDialoghi dl;
    TCasoUnione c;
    c.NumElem = n, c.TipoUnione = UNI_UdfTM_08, c.Direzione = 1;
    c.AstaPri1 = d.Selez.Trv.Elem[1].Num == p1 ? 1 : 2, c.AstaSec1 = 3 - c.AstaPri1;
    ASSERT_TRUE(d.CalcolaCaso(c)) << d.EsitoCaso.Motivo;
    EXPECT_TRUE(d.EsitoCaso.Verificato);
    EXPECT_EQ(d.UnioniUdf[0].Dati.Leggi<uint8_t>(TDatiUdfTM::EntrambiLati), 0);
    EXPECT_NEAR(d.Asta(p1).ConFi, -8.155, 1e-5);
    EXPECT_FLOAT_EQ(d.Asta(s1).ConIn, 1.23f);
}

// Connecting ribs of an IPE 300 (designers/riferimenti/nervatura_collegamento.py):
// on a HEB 200's flange (32, the side's direction 1), 150 kN; on an IPE 450
// primary's web with the tops flush, the secondary notched 35.6 deep and
// 88.3 long, one rib under 120 kN and 40 kN of axial force with 60 kN of a
// secondary on the web's other face (22), two ribs under 160 kN (35). Each
// registered with its end piece and notches, designed again to the same
// record, reported and drawn; 400 kN on the column's flange, or a moment,
// refused with nothing registered. On the HEB 200's web (direction 3) the
// rib's bolts stand between the column's flanges, where the snug-tight M20
// fits along its axis (designers/riferimenti/nervatura_chiave.py): 81.45 mm
// on the nut's side against 49.4, 71.45 on the head's against 62.5.
TEST(UdfElabora, NervatureDiCollegamento)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "udf_elabora";
    fs::create_directories(dir);
    const auto rapporti = [](const TEsitoUnione& e) {
        std::vector<double> r;
        for (const auto& v : e.Verifiche)
            r.push_back(v.Sollecitazione / v.Resistenza);
        return r;
    };
    const struct {
        const char* nome;
        TEnumUnioni k;
        int32_t direzione;
        float V, N, M, Vopposto;
        float concio, sagSh, sagSb;
        std::vector<double> attesi;
        const char* motivo = nullptr;
    } casi[] = {
        {"32_anima", UNI_UdfTM_32, 3, 15000, 0, 0, 0, 1.5f, 0, 0,
         {0.7789, 0.7030, 0.8826, 0.4509, 0.4904, 0.2367, 0.6279, 0.2505, 0.4934}},
        {"32_ala", UNI_UdfTM_32, 1, 15000, 0, 0, 0, 11.0f, 0, 0,
         {0.7789, 0.7030, 0.8826, 0.4509, 0.4904, 0.2367, 0.6279, 0.1503, 0.4934}},
        {"22", UNI_UdfTM_22, 1, 12000, -4000, 0, 6000, 1.47f, 3.56f, 8.83f,
         {0.7331, 0.6617, 0.8600, 0.3607, 0.3923, 0.1942, 0.0839, 0.0773, 0.5023, 0.6680, 0.2948, 0.4406, 0.4598}},
        {"35", UNI_UdfTM_35, 1, 16000, 0, 0, 0, 1.47f, 3.56f, 8.83f,
         {0.4154, 0.3749, 0.9415, 0.2405, 0.2616, 0.1262, 0.3349, 0.8906, 0.1279, 0.5874, 0.2632}},
        {"32_rifiutata", UNI_UdfTM_32, 1, 40000, 0, 0, 0, 0, 0, 0, {}},
        {"22_momento", UNI_UdfTM_22, 1, 12000, 0, 300000, 0, 0, 0, 0, {}},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        TTelaio t;
        auto& d = t.d;
        d.Tipi.push_back(Profilo("IPE 450", 450, 190, 9.4f, 14.6f, 21));
        const int32_t n = t.Nodo(0, 0, 300);
        const bool colonna = k.k == UNI_UdfTM_32;
        int32_t b = 0, s2 = 0;
        if (colonna) {
            t.Asta(t.Nodo(0, 0, 0), n, 1, false);
            b = t.Asta(n, t.Nodo(500, 0, 300), 2, true);
        } else {
            t.Asta(t.Nodo(-400, 0, 300), n, 3, true);
            t.Asta(n, t.Nodo(400, 0, 300), 3, true);
            b = t.Asta(n, t.Nodo(0, 400, 300), 2, true);
            // Tops flush: the secondary's axis 75 mm above the primary's.
            d.Asta(b).NiPosZ = -7.5f;
            if (k.Vopposto > 0) {
                s2 = t.Asta(n, t.Nodo(0, -400, 300), 2, true);
                d.Asta(s2).NiPosZ = -7.5f;
            }
        }
        for (const auto& [a, V, N, M] : {std::tuple{b, k.V, k.N, k.M}, std::tuple{s2, k.Vopposto, 0.0f, 0.0f}})
            if (a > 0)
                for (auto* e : {&d.Asta(a).NiSoll, &d.Asta(a).NfSoll})
                    for (auto* q : {&e->p, &e->n})
                        q->N = N, q->T13 = V, q->M13 = M;
        d.CercAsteNodo_ElaboraSollecitazioni(n, false);
        const auto pos = [&](int32_t a) {
            for (int32_t i = 1; i <= d.Selez.Trv.Num; ++i)
                if (d.Selez.Trv.Elem[i].Num == a)
                    return i;
            return 0;
        };
        TDialoghi dl;
        TCasoUnione c;
        c.NumElem = n, c.TipoUnione = k.k, c.Direzione = k.direzione;
        if (colonna) {
            c.AstaPri1 = pos(b);
        } else {
            c.AstaPri1 = pos(1), c.AstaPri2 = pos(2), c.AstaSec1 = pos(b);
        }
        const bool ok = d.CalcolaCaso(c);
        if (k.attesi.empty()) {
            EXPECT_FALSE(ok);
            const std::string testo = k.motivo != nullptr ? k.motivo
                                      : k.M > 0 ? "Nervatura: la trave porta all'unione un momento di 30,00 kNm, che la "
                                                  "nervatura non trasmette"
                                                : "Nessun numero di bulloni verifica l'unione";
            EXPECT_EQ(d.EsitoCaso.Motivo, testo);
            EXPECT_TRUE(dl.s->HaMostrato(testo));
            EXPECT_TRUE(d.Unioni.empty());
            EXPECT_TRUE(d.UnioniUdf.empty());
            EXPECT_FLOAT_EQ(d.Asta(b).ConIn, 0);
            continue;
        }
        ASSERT_TRUE(ok) << d.EsitoCaso.Motivo;
        EXPECT_TRUE(d.EsitoCaso.Verificato);
        const auto r = rapporti(d.EsitoCaso);
        ASSERT_EQ(r.size(), k.attesi.size());
        for (std::size_t i = 0; i < r.size(); ++i)
            EXPECT_NEAR(r[i], k.attesi[i], 5e-4) << d.EsitoCaso.Verifiche[i].Nome;
        const int32_t i = d.Nodo(n).VetUnioni[k.direzione].Ind;
        ASSERT_GE(i, 0);
        const auto& u = d.Unione(i);
        EXPECT_EQ(u.EnumUnione, k.k);
        const auto& rec = vantor::At(d.UnioniUdf, u.IndUnione).Dati;
        EXPECT_EQ(rec.Leggi<uint8_t>(TDatiUdfTM::NumBulloni), 3);
        EXPECT_FLOAT_EQ(rec.Leggi<float>(TDatiUdfTM::NervaturaAltezza), 220);
        EXPECT_FLOAT_EQ(u.FlaHsupD, 0);
        EXPECT_NEAR(d.Asta(b).ConIn, k.concio, 1e-5);
        EXPECT_NEAR(d.Asta(b).NiSagSh, k.sagSh, 1e-5);
        EXPECT_NEAR(d.Asta(b).NiSagSb, k.sagSb, 1e-5);
        EXPECT_FLOAT_EQ(d.Asta(b).NiSagIh, 0);
        TEsitoUnione es;
        std::string motivo;
        ASSERT_TRUE(RiprogettaUnione(d, u, es, motivo)) << motivo;
        EXPECT_TRUE(es.Verificato);
        // The bill's parts: the rib (two of 35), its bolts and welds.
        ASSERT_EQ(es.Parti.Piastre.size(), 1u);
        EXPECT_EQ(es.Parti.Piastre[0].Numero, k.k == UNI_UdfTM_35 ? 2 : 1);
        EXPECT_EQ(es.Parti.Bulloni.size(), 1u);
        EXPECT_EQ(es.Parti.Saldature.size(), 1u);
        const TDatiUdfTM prima = rec;
        ASSERT_TRUE(CalcolaParticolare(d, i, false)) << d.EsitoCaso.Motivo;
        EXPECT_TRUE(vantor::At(d.UnioniUdf, d.Unione(i).IndUnione).Dati == prima);
        std::vector<fs::path> fogli;
        const std::string nome = std::string("nervatura_") + k.nome;
        ASSERT_TRUE(DocumentiUnione(d, d.Unione(i), dir / (nome + ".rtf"), dir / nome, fogli, motivo)) << motivo;
        ASSERT_EQ(fogli.size(), 1u);
        {
            std::ifstream in(dir / (nome + ".rtf"), std::ios::binary);
            const std::string rtf{std::istreambuf_iterator<char>(in), {}};
            EXPECT_NE(rtf.find("UNIONE VERIFICATA"), std::string::npos);
            // The room along the bolts' axis, on the column's web alone.
            EXPECT_EQ(rtf.find("dal lato del dado 81,45 mm") != std::string::npos,
                      std::string(k.nome) == "32_anima")
                << k.nome;
            EXPECT_EQ(rtf.find("servono 62,5 per infilare il bullone") != std::string::npos,
                      std::string(k.nome) == "32_anima")
                << k.nome;
        }
        const auto esito = controllo_dxf::Controlla(fogli[0]);
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << esito.log;
        }
    }
    // On a tube's wall the rib is not designed: refused by name.
    TTelaio t;
    auto& d = t.d;
    auto tubo = Profilo("RHS 200x10", 200, 200, 10, 10, 0);
    tubo.Prof.Forma = 7;
    d.Tipi.push_back(tubo);
    const int32_t n = t.Nodo(0, 0, 300);
    t.Asta(t.Nodo(0, 0, 0), n, 3, false);
    const int32_t b = t.Asta(n, t.Nodo(500, 0, 300), 2, true);
    d.CercAsteNodo_ElaboraSollecitazioni(n, false);
    t.Forze(d.Selez.Trv.Elem[1], 0, 0, 5000, 0);
    TDialoghi dl;
    TCasoUnione c;
    c.NumElem = n, c.TipoUnione = UNI_UdfTM_32, c.Direzione = 3, c.AstaPri1 = 1;
    EXPECT_FALSE(d.CalcolaCaso(c));
    const std::string testo = "Nervatura di collegamento: prevista per una trave a doppio T (I o H) su una colonna o "
                              "una trave principale a doppio T; sulla parete di un tubo va progettata a parte, "
                              "perché la nervatura piega la parete sottile fuori dal suo piano e questa verifica "
                              "locale del tubo non è fatta qui";
    EXPECT_EQ(d.EsitoCaso.Motivo, testo);
    EXPECT_TRUE(dl.s->HaMostrato(testo));
    EXPECT_TRUE(d.Unioni.empty());
    EXPECT_FLOAT_EQ(d.Asta(b).ConIn, 0);
}

// The batch with the rib on the primary's web chosen for the node (the
// beams' axes level, as the kind asks, so no notch): one joint a secondary,
// the second in slot 2, each with its end piece, the primary going on
// through the node untouched.
TEST(UdfElabora, NervatureDiCollegamentoNelCalcoloDelNodo)
{
    TTelaio t;
    auto& d = t.d;
    d.Tipi.push_back(Profilo("IPE 450", 450, 190, 9.4f, 14.6f, 21));
    const int32_t n = t.Nodo(0, 0, 300);
    const int32_t p1 = t.Asta(t.Nodo(-400, 0, 300), n, 3, true);
    const int32_t p2 = t.Asta(n, t.Nodo(400, 0, 300), 3, true);
    const int32_t s1 = t.Asta(n, t.Nodo(0, 400, 300), 2, true);
    const int32_t s2 = t.Asta(n, t.Nodo(0, -400, 300), 2, true);
    for (const int32_t a : {s1, s2}) {
        for (auto* e : {&d.Asta(a).NiSoll, &d.Asta(a).NfSoll})
            for (auto* q : {&e->p, &e->n})
                q->T13 = 8000;
    }
    TDialoghi dl;
    TEsitoElaborazione eb;
    ElaboraNodo(d, n, eb, false, {{"", UNI_UdfTM_22}});
    EXPECT_EQ(eb.Progettati, 1) << (eb.Messaggi.empty() ? "" : eb.Messaggi[0]);
    EXPECT_EQ(eb.Rifiutati, 0);
    int giunti = 0;
    for (const auto& v : d.Nodo(n).VetUnioni)
        if (v.Ind >= 0) {
            ++giunti;
            EXPECT_EQ(d.Unione(v.Ind).EnumUnione, UNI_UdfTM_22);
        }
    EXPECT_EQ(giunti, 2);
    for (const int32_t a : {s1, s2}) {
        EXPECT_NEAR(d.Asta(a).ConIn, 1.47, 1e-5) << a;
        EXPECT_FLOAT_EQ(d.Asta(a).NiSagSh, 0) << a;
    }
    EXPECT_FLOAT_EQ(d.Asta(p1).ConFi, 0);
    EXPECT_FLOAT_EQ(d.Asta(p2).ConIn, 0);
}

TEST(UdfElabora, GiuntiSaldatiSuAppoggio)
{
    const auto telaio = [](TTelaio& t) {
        t.m.EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1).fk2 = 4300;
        auto& d = t.d;
        d.Tipi.push_back(Profilo("IPE 200", 200, 100, 5.6f, 8.5f, 12));
        d.Tipi.push_back(Profilo("IPE 400", 400, 180, 8.6f, 13.5f, 21));
        // The column's outline, 20 x 20 cm: the beam's end piece is its half.
        d.Tipi[1].Vertici = {{{0, 0}, {20, 0}, {20, 20}, {0, 20}}};
    };
    const auto forze = [](TTelaio& t, int32_t a, float N, float T13, float M13) {
        for (auto* e : {&t.d.Asta(a).NiSoll, &t.d.Asta(a).NfSoll}) {
            e->p.N = N, e->n.N = -N;
            for (auto* q : {&e->p, &e->n})
                q->T13 = T13, q->M13 = M13;
        }
    };
    const auto rapporto = [](const TEsitoUnione& e, const std::string& nome) {
        const auto& v = e.Verifiche;
        const auto k = std::find_if(v.begin(), v.end(), [&](const auto& x) { return x.Nome == nome; });
        EXPECT_NE(k, v.end()) << nome;
        return k != v.end() ? k->Sollecitazione / k->Resistenza : -1.0;
    };
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "udf_elabora";
    fs::create_directories(dir);
    {
        TTelaio t;
        telaio(t);
        auto& d = t.d;
        const int32_t n = t.Nodo(0, 0, 300);
        t.Asta(t.Nodo(0, 0, 0), n, 1, false);
        t.Asta(n, t.Nodo(0, 0, 600), 1, false);
        const int32_t b = t.Asta(n, t.Nodo(0, 500, 300), 2, true);
        forze(t, b, 2000, 10000, 600000);
        TDialoghi dl;
        std::string lato;
        for (const auto& a : UnioniAmmesseNodo(d, n))
            if (std::find(a.Tipi.begin(), a.Tipi.end(), UNI_UdfCE_04) != a.Tipi.end())
                lato = a.Lato;
        ASSERT_TRUE(lato == "Avanti" || lato == "Dietro") << lato;
        // Offered, never taken in place of the side's own first kind.
        TEsitoElaborazione e;
        ElaboraNodo(d, n, e, false, {{lato, UNI_UdfCE_04}});
        ASSERT_EQ(e.Progettati, 1) << (e.Messaggi.empty() ? "" : e.Messaggi[0]);
        EXPECT_EQ(e.Rifiutati, 0) << (e.Messaggi.empty() ? "" : e.Messaggi[0]);
        const int32_t slot = lato == "Avanti" ? LU_Avanti : LU_Dietro;
        const int32_t i = d.Nodo(n).VetUnioni[slot].Ind;
        ASSERT_GE(i, 0);
        const auto& u = d.Unione(i);
        EXPECT_EQ(u.EnumUnione, UNI_UdfCE_04);
        EXPECT_EQ(u.Travi[1].Num, b);
        EXPECT_EQ(u.Pilastri[1].Num, 0);
        EXPECT_FLOAT_EQ(d.Asta(b).ConIn, 10);
        const auto& rec = d.UnioniUce[0].Dati;
        const TUdFCE r = LeggiRecordUce(rec);
        EXPECT_EQ(r.Faccia, 1);
        EXPECT_EQ(r.ProfiloAppoggio.Nome, "HEB 200");
        EXPECT_EQ(r.Profilo.Nome, "IPE 300");
        EXPECT_EQ(r.Max2.Nome, "Slu-Inv-Max");
        EXPECT_TRUE(RecordUce(r) == rec);
        TEsitoUnione es;
        std::string motivo;
        ASSERT_TRUE(RiprogettaUnione(d, u, es, motivo)) << motivo;
        EXPECT_TRUE(es.Verificato);
        EXPECT_NEAR(rapporto(es, "Pannello d'anima della colonna: taglio"), 0.724469, 5e-6);
        EXPECT_NEAR(rapporto(es, "Anima della colonna: compressione trasversale"), 0.678063, 5e-6);
        EXPECT_NEAR(rapporto(es, "Saldature a piena penetrazione: sforzo normale e flessione (sezione del profilo)"),
                    0.444319, 5e-6);
        ASSERT_TRUE(CalcolaParticolare(d, i, false)) << d.EsitoCaso.Motivo;
        EXPECT_TRUE(d.UnioniUce[0].Dati == rec);
        std::vector<fs::path> fogli;
        ASSERT_TRUE(DocumentiUnione(d, u, dir / "saldatura_ala.rtf", dir / "saldatura_ala", fogli, motivo)) << motivo;
        ASSERT_EQ(fogli.size(), 1u);
        const auto esito = controllo_dxf::Controlla(fogli[0]);
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << esito.log;
        }
        const fs::path file = dir / "saldatura_ala.UnioniDiForza";
        ASSERT_TRUE(SalvaUnioni(d, file));
        TUdf_Dati letto;
        CaricaFileUnioni(letto, file);
        ASSERT_EQ(letto.UnioniUce.size(), 1u);
        EXPECT_TRUE(letto.UnioniUce[0].Dati == rec);
        // The batch alone leaves the side to its own kinds.
        TTelaio t2;
        telaio(t2);
        const int32_t n2 = t2.Nodo(0, 0, 300);
        t2.Asta(t2.Nodo(0, 0, 0), n2, 1, false);
        forze(t2, t2.Asta(n2, t2.Nodo(0, 500, 300), 2, true), 2000, 10000, 600000);
        TEsitoElaborazione e2;
        ElaboraNodo(t2.d, n2, e2);
        EXPECT_TRUE(t2.d.UnioniUce.empty());
    }
    {
        // The web: an IPE 200 along x with 50 kN, another on the web's
        // other side with 30 kN.
        TTelaio t;
        telaio(t);
        auto& d = t.d;
        const int32_t n = t.Nodo(0, 0, 300);
        t.Asta(t.Nodo(0, 0, 0), n, 1, false);
        const int32_t b1 = t.Asta(n, t.Nodo(500, 0, 300), 3, true);
        const int32_t b2 = t.Asta(t.Nodo(-500, 0, 300), n, 3, true);
        forze(t, b1, 0, 5000, 0);
        forze(t, b2, 0, 3000, 0);
        d.CercAsteNodo_ElaboraSollecitazioni(n, false);
        ASSERT_EQ(d.Selez.Trv.Num, 2);
        const int32_t p1 = d.Selez.Trv.Elem[1].Num == b1 ? 1 : 2;
        TDialoghi dl;
        TCasoUnione c;
        c.NumElem = n, c.TipoUnione = UNI_UdfCE_04, c.Direzione = LU_Destra, c.AstaPri1 = p1, c.AstaSec2 = 3 - p1;
        ASSERT_TRUE(d.CalcolaCaso(c)) << d.EsitoCaso.Motivo;
        EXPECT_TRUE(d.EsitoCaso.Verificato);
        EXPECT_NEAR(rapporto(d.EsitoCaso, "Anima della colonna: taglio lungo la saldatura dell'anima della trave"),
                    0.321224, 5e-6);
        const TUdFCE r = LeggiRecordUce(d.UnioniUce[0].Dati);
        EXPECT_EQ(r.Faccia, 2);
        EXPECT_FLOAT_EQ(r.TaglioOpposto, 3000);
        EXPECT_EQ(d.Unione(d.Nodo(n).VetUnioni[LU_Destra].Ind).EnumUnione, UNI_UdfCE_04);
        // On a flange with an IPE 300 of 40 kN·m on the other flange: its
        // flanges' force kept for the web panel.
        {
            TTelaio q;
            telaio(q);
            const int32_t m = q.Nodo(0, 0, 300);
            q.Asta(q.Nodo(0, 0, 0), m, 1, false);
            const int32_t a1 = q.Asta(m, q.Nodo(0, 500, 300), 2, true);
            const int32_t a2 = q.Asta(q.Nodo(0, -500, 300), m, 2, true);
            forze(q, a1, 2000, 10000, 600000);
            forze(q, a2, 0, 5000, 400000);
            q.d.CercAsteNodo_ElaboraSollecitazioni(m, false);
            const int32_t k1 = q.d.Selez.Trv.Elem[1].Num == a1 ? 1 : 2;
            TCasoUnione cq;
            cq.NumElem = m, cq.TipoUnione = UNI_UdfCE_04, cq.Direzione = LU_Avanti, cq.AstaPri1 = k1,
            cq.AstaSec2 = 3 - k1;
            EXPECT_FALSE(q.d.CalcolaCaso(cq));
            EXPECT_EQ(q.d.EsitoCaso.Motivo, "verifica non soddisfatta: Pannello d'anima della colonna: taglio");
            EXPECT_NEAR(LeggiRecordUce(RecordUce(q.d.Uce)).TaglioOpposto, 13826.478, 5e-3);
            EXPECT_TRUE(q.d.Unioni.empty());
        }
        // No side given: refused by name.
        c.Direzione = 0;
        EXPECT_FALSE(d.CalcolaCaso(c));
        EXPECT_TRUE(dl.s->HaMostrato("Giunto saldato di testa su colonna: lato della colonna (ala o anima) non dato"));
    }
    // Secondaries on a primary's web: two IPE 200 on an IPE 400 through
    // the node (J); an IPE 400 secondary, or an IPE 200 raised 10 cm, does
    // not lie within the primary's straight web.
    const struct {
        int16_t tip;
        float livello;
        bool progettato;
    } casi[] = {{3, 0, true}, {4, 0, false}, {3, -10, false}};
    for (const auto& k : casi) {
        TTelaio t;
        telaio(t);
        auto& d = t.d;
        const int32_t n = t.Nodo(0, 0, 300);
        const int32_t p1 = t.Asta(t.Nodo(-400, 0, 300), n, 4, true);
        const int32_t p2 = t.Asta(n, t.Nodo(400, 0, 300), 4, true);
        const int32_t s1 = t.Asta(n, t.Nodo(0, 400, 300), k.tip, true);
        const int32_t s2 = t.Asta(n, t.Nodo(0, -400, 300), k.tip, true);
        d.Asta(s1).NiPosZ = d.Asta(s2).NiPosZ = k.livello;
        forze(t, s1, 0, 6000, 0);
        forze(t, s2, 0, 4000, 0);
        TDialoghi dl;
        bool offerto = false;
        for (const auto& a : UnioniAmmesseNodo(d, n))
            offerto = offerto || std::find(a.Tipi.begin(), a.Tipi.end(), UNI_UdfCE_03) != a.Tipi.end();
        ASSERT_TRUE(offerto);
        TEsitoElaborazione e;
        ElaboraNodo(d, n, e, false, {{"", UNI_UdfCE_03}});
        if (!k.progettato) {
            EXPECT_EQ(e.Progettati, 0);
            EXPECT_TRUE(dl.s->HaMostrato("Giunto saldato di testa sull'anima della trave principale: alla sua quota la "
                                         "trave secondaria non entra fra le ali della principale (servirebbe "
                                         "l'intaglio delle sue ali, non progettato)"));
            EXPECT_TRUE(d.Unioni.empty());
            continue;
        }
        EXPECT_EQ(e.Progettati, 1);
        EXPECT_TRUE(e.Messaggi.empty()) << e.Messaggi[0];
        ASSERT_EQ(d.UnioniUce.size(), 2u);
        for (const int32_t slot : {1, 2}) {
            const int32_t i = d.Nodo(n).VetUnioni[slot].Ind;
            ASSERT_GE(i, 0);
            const auto& u = d.Unione(i);
            EXPECT_EQ(u.EnumUnione, UNI_UdfCE_03);
            EXPECT_TRUE(u.Travi[2].Num == p1 || u.Travi[2].Num == p2);
            TEsitoUnione es;
            std::string motivo;
            ASSERT_TRUE(RiprogettaUnione(d, u, es, motivo)) << motivo;
            EXPECT_TRUE(es.Verificato);
            EXPECT_NEAR(
                rapporto(es, "Anima della trave principale: taglio lungo la saldatura dell'anima della trave"),
                0.420211, 5e-6);
            EXPECT_EQ(LeggiRecordUce(d.UnioniUce[static_cast<std::size_t>(u.IndUnione)].Dati).Faccia, 3);
        }
        EXPECT_EQ(d.Unione(d.Nodo(n).VetUnioni[1].Ind).Travi[1].Num + d.Unione(d.Nodo(n).VetUnioni[2].Ind).Travi[1].Num,
                  s1 + s2);
        // The primary runs through: neither of its members shortened or lengthened.
        EXPECT_FLOAT_EQ(d.Asta(p1).ConFi, 0);
        EXPECT_FLOAT_EQ(d.Asta(p2).ConIn, 0);
        std::vector<fs::path> fogli;
        std::string motivo;
        ASSERT_TRUE(DocumentiUnione(d, d.Unione(d.Nodo(n).VetUnioni[1].Ind), dir / "saldatura_secondaria.rtf",
                                    dir / "saldatura_secondaria", fogli, motivo))
            << motivo;
        ASSERT_EQ(fogli.size(), 1u);
        const auto esito = controllo_dxf::Controlla(fogli[0]);
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << esito.log;
        }
    }
}

} // namespace udf_elabora

namespace udf_elabora {

// Purlins lapped over a beam and welded (designers/riferimenti/
// sovrapposizione_saldata.py, arcarecci_c_z.py for the webs): an IPE 120
// purlin on an IPE 300 running through the node, offered and designed
// when chosen, verified whole (the welds, the purlin's and the beam's webs
// under the reaction);
// a lone purlin (P: N 5 kN, V 8 kN) reaches half the overlap beyond the
// node, the record keeps the overlap lengths and comes back from the
// file the same; two purlins in line in one joint (Q), their forces added.
// The same over a lattice girder's top chord of that IPE 300 (05).
TEST(UdfElabora, ArcarecciSovrappostiSaldati)
{
    for (const auto& [due, briglia] : {std::pair{false, false}, std::pair{true, false}, std::pair{false, true},
                                       std::pair{true, true}}) {
        const TEnumUnioni kind = briglia ? UNI_UdfCE_05 : UNI_UdfCE_06;
        TTelaio t;
        t.m.EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1).fk2 = 4300;
        auto& d = t.d;
        d.Tipi.push_back(Profilo("IPE 120", 120, 64, 4.4f, 6.3f, 7));
        const int32_t n = t.Nodo(0, 0, 300);
        for (const int32_t c : {t.Asta(t.Nodo(-400, 0, 300), n, 2, true), t.Asta(n, t.Nodo(400, 0, 300), 2, true)})
            if (briglia)
                d.Asta(c).TipoElemMetallico = 3;
        std::vector<int32_t> arcarecci{t.Asta(n, t.Nodo(0, 300, 300), 3, true)};
        if (due)
            arcarecci.push_back(t.Asta(t.Nodo(0, -300, 300), n, 3, true));
        for (const int32_t a : arcarecci) {
            d.Asta(a).TipoElemMetallico = 1;
            for (auto* e : {&d.Asta(a).NiSoll, &d.Asta(a).NfSoll}) {
                e->p.N = 500, e->n.N = -500;
                for (auto* q : {&e->p, &e->n})
                    q->T13 = 800;
            }
        }
        TDialoghi dl;
        // On a beam, no top chord under the purlin: refused by name.
        if (!briglia && !due) {
            d.CercAsteNodo_ElaboraSollecitazioni(n, false);
            TCasoUnione c;
            c.NumElem = n, c.Direzione = 1, c.TipoUnione = UNI_UdfCE_05;
            c.AstaPri1 = d.Selez.Trv.Elem[1].Num == arcarecci[0] ? 1 : 2;
            EXPECT_FALSE(d.CalcolaCaso(c));
            EXPECT_TRUE(dl.s->HaMostrato(
                "Arcareccio sovrapposto alla travatura: nessun corrente superiore sotto l'arcareccio al nodo"));
            EXPECT_TRUE(d.Unioni.empty());
        }
        bool offerto = false;
        for (const auto& a : UnioniAmmesseNodo(d, n))
            offerto = offerto || std::find(a.Tipi.begin(), a.Tipi.end(), kind) != a.Tipi.end();
        ASSERT_TRUE(offerto) << briglia;
        TEsitoElaborazione e;
        ElaboraNodo(d, n, e, false, {{"", kind}});
        // Designed whole: the welds and both webs under the reaction.
        EXPECT_EQ(e.Progettati, 1);
        EXPECT_EQ(e.Rifiutati, 0);
        EXPECT_EQ(e.Parziali, 0);
        EXPECT_TRUE(e.Messaggi.empty()) << e.Messaggi.front();
        const int32_t i = d.Nodo(n).VetUnioni[1].Ind;
        ASSERT_GE(i, 0);
        const auto& u = d.Unione(i);
        EXPECT_EQ(u.EnumUnione, kind);
        EXPECT_EQ(u.Travi[1].Num, arcarecci[0]);
        EXPECT_EQ(u.Travi[2].Num, due ? arcarecci[1] : 0);
        ASSERT_EQ(d.UnioniUce.size(), 1u);
        const auto& rec = d.UnioniUce[0].Dati;
        const TUdFCE r = LeggiRecordUce(rec);
        EXPECT_EQ(r.Tipo, 1);
        EXPECT_FLOAT_EQ(r.Sovrapposizione1, 150);
        EXPECT_FLOAT_EQ(r.Sovrapposizione2, 150);
        EXPECT_FLOAT_EQ(r.Scostamento, 0);
        EXPECT_EQ(r.NonCopiato, 1);
        EXPECT_EQ(r.Min2.Nome.empty(), !due);
        EXPECT_TRUE(RecordUce(r) == rec);
        // The lone purlin reaches 7.5 cm beyond the node; two in line keep theirs.
        EXPECT_FLOAT_EQ(d.Asta(arcarecci[0]).ConIn, due ? 0.0f : -7.5f);
        TEsitoUnione es;
        std::string motivo;
        ASSERT_TRUE(RiprogettaUnione(d, u, es, motivo)) << motivo;
        EXPECT_TRUE(es.Verificato);
        EXPECT_TRUE(es.VerificaParziale.empty()) << es.VerificaParziale;
        ASSERT_EQ(es.Verifiche.size(), 3u);
        EXPECT_NEAR(es.Verifiche[0].Sollecitazione / es.Verifiche[0].Resistenza, due ? 0.209045 : 0.104522, 5e-6);
        // The purlin's web (arcarecci_c_z.py: a lone purlin's end at the
        // flange's edge, two in line one running on) and the beam's.
        EXPECT_EQ(es.Verifiche[1].Nome, "Anima dell'arcareccio sotto la reazione");
        EXPECT_NEAR(es.Verifiche[1].Sollecitazione / es.Verifiche[1].Resistenza, due ? 0.116523 : 0.054118, 5e-6);
        EXPECT_EQ(es.Verifiche[2].Nome, "Anima dell'appoggio sotto l'arcareccio");
        EXPECT_NEAR(es.Verifiche[2].Sollecitazione / es.Verifiche[2].Resistenza, due ? 0.098498 : 0.049249, 5e-6);
        const fs::path dir = fs::path(MOVRA_TEST_TMP) / "udf_elabora";
        fs::create_directories(dir);
        std::vector<fs::path> fogli;
        ASSERT_TRUE(DocumentiUnione(d, u, dir / "arcareccio.rtf", dir / "arcareccio", fogli, motivo)) << motivo;
        ASSERT_EQ(fogli.size(), 1u);
        const auto esito = controllo_dxf::Controlla(fogli[0]);
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << esito.log;
        }
        const fs::path file = dir / "arcareccio.UnioniDiForza";
        ASSERT_TRUE(SalvaUnioni(d, file));
        TUdf_Dati letto;
        CaricaFileUnioni(letto, file);
        ASSERT_EQ(letto.UnioniUce.size(), 1u);
        EXPECT_TRUE(letto.UnioniUce[0].Dati == rec);
    }
}

} // namespace udf_elabora

namespace udf_elabora {

// Purlins lapped over a beam or a lattice girder's top chord and bolted
// (designers/riferimenti/sovrapposizione_bullonata.py): an IPE 120 on an
// IPE 300, offered and designed when chosen, verified in part; four M12
// 8.8 a row each side of the support's web, out of its undrilled strip; a
// lone purlin (P) reaches half the overlap beyond the node, two in line
// (Q) add their forces; the record keeps the bolts and comes back from
// the file the same.
TEST(UdfElabora, ArcarecciSovrappostiBullonati)
{
    for (const auto& [due, briglia] : {std::pair{false, false}, std::pair{true, false}, std::pair{false, true},
                                       std::pair{true, true}}) {
        const TEnumUnioni kind = briglia ? UNI_UdfCE_07 : UNI_UdfCE_08;
        TTelaio t;
        t.m.EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1).fk2 = 4300;
        auto& d = t.d;
        d.Tipi.push_back(Profilo("IPE 120", 120, 64, 4.4f, 6.3f, 7));
        const int32_t n = t.Nodo(0, 0, 300);
        for (const int32_t c : {t.Asta(t.Nodo(-400, 0, 300), n, 2, true), t.Asta(n, t.Nodo(400, 0, 300), 2, true)})
            if (briglia)
                d.Asta(c).TipoElemMetallico = 3;
        std::vector<int32_t> arcarecci{t.Asta(n, t.Nodo(0, 300, 300), 3, true)};
        if (due)
            arcarecci.push_back(t.Asta(t.Nodo(0, -300, 300), n, 3, true));
        for (const int32_t a : arcarecci) {
            d.Asta(a).TipoElemMetallico = 1;
            for (auto* e : {&d.Asta(a).NiSoll, &d.Asta(a).NfSoll}) {
                e->p.N = 500, e->n.N = -500;
                for (auto* q : {&e->p, &e->n})
                    q->T13 = 800;
            }
        }
        TDialoghi dl;
        bool offerto = false;
        for (const auto& a : UnioniAmmesseNodo(d, n))
            offerto = offerto || std::find(a.Tipi.begin(), a.Tipi.end(), kind) != a.Tipi.end();
        ASSERT_TRUE(offerto) << briglia;
        TEsitoElaborazione e;
        ElaboraNodo(d, n, e, false, {{"", kind}});
        // The webs checked (arcarecci_c_z.py), the flanges the bolts pull
        // apart too (sovrapposizione_bullonata_leva.py): verified whole.
        EXPECT_EQ(e.Progettati, 1);
        EXPECT_EQ(e.Parziali, 0);
        EXPECT_TRUE(e.Messaggi.empty()) << e.Messaggi.front();
        const int32_t i = d.Nodo(n).VetUnioni[1].Ind;
        ASSERT_GE(i, 0);
        const auto& u = d.Unione(i);
        EXPECT_EQ(u.EnumUnione, kind);
        EXPECT_EQ(u.Travi[1].Num, arcarecci[0]);
        ASSERT_EQ(d.UnioniUce.size(), 1u);
        const auto& rec = d.UnioniUce[0].Dati;
        const TUdFCE r = LeggiRecordUce(rec);
        EXPECT_EQ(r.Tipo, 4);
        EXPECT_FLOAT_EQ(r.Sovrapposizione1, 150);
        EXPECT_FLOAT_EQ(r.Alfa, 0);
        EXPECT_EQ(r.SpessoreAppoggio, 11);
        EXPECT_FLOAT_EQ(r.L, 64);
        // The overlap plate 64 / 2 + 10 mm each side of the purlin's axis,
        // the IPE 300's web strip 75 ± (7.1 / 2 + 15) mm undrilled.
        EXPECT_FLOAT_EQ(r.Fazzoletto.P[1][1], 42);
        EXPECT_EQ(r.ZonaNonForabile.N, 4);
        EXPECT_FLOAT_EQ(r.ZonaNonForabile.P[0][0], 56.45f);
        EXPECT_EQ(r.ClasseBulloni, "8.8");
        EXPECT_EQ(r.DiametroBulloni, 12);
        ASSERT_EQ(r.Bulloni.size(), 4u);
        EXPECT_FLOAT_EQ(r.Bulloni[0][0], 32.775f);
        EXPECT_FLOAT_EQ(r.Bulloni[0][1], -16);
        // 6 + 11 mm of flanges, the nut and two washers: 35 mm.
        EXPECT_FLOAT_EQ(r.LunghezzaBulloni, 35);
        EXPECT_TRUE(RecordUce(r) == rec);
        // The bolts in whole mm beside the record.
        const auto& out = d.UnioniUce[0].DatiOut;
        EXPECT_EQ(out.NumBull, 4);
        EXPECT_EQ(out.Bull[0], (std::array<int32_t, 2>{33, -16}));
        EXPECT_EQ(out.Bull[3], (std::array<int32_t, 2>{117, 16}));
        EXPECT_FLOAT_EQ(d.Asta(arcarecci[0]).ConIn, due ? 0.0f : -7.5f);
        // Copied from this node by overlap, angle and the support's flange.
        TUdf_Dati_SelezElemento_Asta voce;
        voce.Num = arcarecci[0], voce.Tip = 3;
        for (const auto& [g, atteso] : {std::pair{std::array<float, 3>{150, 0, 11}, i},
                                        std::pair{std::array<float, 3>{150, 0, 19}, -1}}) {
            int32_t sorgente = -1;
            d.AssegnaDatiDefault(kind, n, voce, g, sorgente);
            EXPECT_EQ(sorgente, atteso) << g[2];
        }
        TEsitoUnione es;
        std::string motivo;
        ASSERT_TRUE(RiprogettaUnione(d, u, es, motivo)) << motivo;
        EXPECT_TRUE(es.Verificato);
        ASSERT_EQ(es.Verifiche.size(), 12u);
        EXPECT_NEAR(es.Verifiche[4].Sollecitazione, due ? 0.188327 : 0.094164, 5e-6);
        // The purlin's and the support's flanges, each bolt a T-stub.
        EXPECT_NEAR(es.Verifiche[6].Sollecitazione / es.Verifiche[6].Resistenza, due ? 0.231265 : 0.115633, 5e-6);
        EXPECT_NEAR(es.Verifiche[7].Sollecitazione / es.Verifiche[7].Resistenza, due ? 0.419912 : 0.209956, 5e-6);
        EXPECT_NEAR(es.Verifiche[10].Sollecitazione / es.Verifiche[10].Resistenza, due ? 0.116523 : 0.054118, 5e-6);
        EXPECT_NEAR(es.Verifiche[11].Sollecitazione / es.Verifiche[11].Resistenza, due ? 0.098498 : 0.049249, 5e-6);
        const fs::path dir = fs::path(MOVRA_TEST_TMP) / "udf_elabora";
        fs::create_directories(dir);
        std::vector<fs::path> fogli;
        ASSERT_TRUE(DocumentiUnione(d, u, dir / "arcareccio_bullonato.rtf", dir / "arcareccio_bullonato", fogli, motivo))
            << motivo;
        ASSERT_EQ(fogli.size(), 1u);
        const auto esito = controllo_dxf::Controlla(fogli[0]);
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << esito.log;
        }
        const fs::path file = dir / "arcareccio_bullonato.UnioniDiForza";
        ASSERT_TRUE(SalvaUnioni(d, file));
        TUdf_Dati letto;
        CaricaFileUnioni(letto, file);
        ASSERT_EQ(letto.UnioniUce.size(), 1u);
        EXPECT_TRUE(letto.UnioniUce[0].Dati == rec);
        EXPECT_TRUE(letto.UnioniUce[0].DatiOut == out);
    }
}

} // namespace udf_elabora

namespace udf_elabora {

// The welded and bolted joints' symbols in the node's 3D view, from the
// stored records: a column splice (CE 1) the HEB 200's outline at the
// weld, 12 yellow edges at the node's level; a welded purlin lap (CE 6)
// two weld lines 15 cm long under the IPE 120's flange edges (±3.2 cm off
// its axis, 6 cm below it); a bolted lap (CE 8) its four bolts 3.5 cm long
// from the purlin flange's top (6 mm over the underside) down, the first
// 4.2 cm short of the node and 1.6 cm off the axis. With its record gone
// the joint draws nothing and the node's members remain, each drawn its
// first 60 cm from the node.
TEST(UdfElabora, SimboliDelleUnioniSaldateEBullonate)
{
    const auto linee = [](const corlin::TScenaPanel3D& sc, uint32_t colore) {
        std::vector<std::array<corlin::TPunto3, 2>> r;
        for (const auto& o : sc.Oggetti)
            if (o.Forma == corlin::TFormaOggettoPanel3D::Linea && o.Colore == colore)
                r.push_back({o.P[0], o.P[1]});
        return r;
    };
    const auto vicino = [](const corlin::TPunto3& a, const corlin::TPunto3& b) {
        return std::abs(a[0] - b[0]) < 1e-4 && std::abs(a[1] - b[1]) < 1e-4 && std::abs(a[2] - b[2]) < 1e-4;
    };
    // Yellow as the ARGB of the panel.
    EXPECT_EQ(kColoreSaldature, 0xFFFFFF00u);
    for (const TEnumUnioni kind : {UNI_UdfCE_01, UNI_UdfCE_06, UNI_UdfCE_08}) {
        SCOPED_TRACE(static_cast<int>(kind));
        TTelaio t;
        t.m.EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1).fk2 = 4300;
        auto& d = t.d;
        d.Tipi.push_back(Profilo("IPE 120", 120, 64, 4.4f, 6.3f, 7));
        const int32_t n = t.Nodo(0, 0, 300);
        int32_t aste = 0;
        if (kind == UNI_UdfCE_01) {
            for (const int32_t a : {t.Asta(t.Nodo(0, 0, 0), n, 1, false), t.Asta(n, t.Nodo(0, 0, 600), 1, false)})
                for (auto* e : {&d.Asta(a).NiSoll, &d.Asta(a).NfSoll})
                    e->p.N = 5000, e->n.N = -20000;
            aste = 2;
            d.CercAsteNodo_ElaboraSollecitazioni(n, false);
            TCasoUnione c;
            c.NumElem = n, c.Direzione = 1, c.TipoUnione = kind, c.AstaPri1 = 1, c.AstaPri2 = 2;
            TDialoghi dl;
            ASSERT_TRUE(d.CalcolaCaso(c)) << d.EsitoCaso.Motivo;
        } else {
            t.Asta(t.Nodo(-400, 0, 300), n, 2, true);
            t.Asta(n, t.Nodo(400, 0, 300), 2, true);
            const int32_t a = t.Asta(n, t.Nodo(0, 300, 300), 3, true);
            d.Asta(a).TipoElemMetallico = 1;
            for (auto* e : {&d.Asta(a).NiSoll, &d.Asta(a).NfSoll})
                for (auto* q : {&e->p, &e->n})
                    q->N = 500, q->T13 = 800;
            aste = 3;
            TDialoghi dl;
            TEsitoElaborazione e;
            ElaboraNodo(d, n, e, false, {{"", kind}});
        }
        const int32_t i = d.Nodo(n).VetUnioni[1].Ind;
        ASSERT_GE(i, 0);
        ASSERT_EQ(d.UnioniUce.size(), 1u);
        auto sc = ScenaUnioniNodo(d, n);
        // Each member's axis its first 60 cm from the node, the box round what was drawn.
        const auto assi = linee(sc, kColoreAste);
        ASSERT_EQ(assi.size(), static_cast<std::size_t>(aste));
        for (const auto& s : assi) {
            EXPECT_TRUE(vicino(s[0], {0, 0, 300}));
            EXPECT_NEAR(std::hypot(s[1][0], s[1][1], s[1][2] - 300), 60, 1e-4);
        }
        if (kind == UNI_UdfCE_01) {
            EXPECT_NEAR(sc.Minimo[2], 240, 1e-4);
            EXPECT_NEAR(sc.Massimo[2], 360, 1e-4);
        } else {
            EXPECT_NEAR(sc.Minimo[0], -60, 1e-4);
            EXPECT_NEAR(sc.Massimo[1], 60, 1e-4);
        }
        const auto saldature = linee(sc, kColoreSaldature);
        const auto bulloni = linee(sc, kColoreBulloni);
        if (kind == UNI_UdfCE_01) {
            EXPECT_TRUE(bulloni.empty());
            ASSERT_EQ(saldature.size(), 12u);
            for (const auto& s : saldature) {
                EXPECT_NEAR(s[0][2], 300, 1e-4);
                EXPECT_LE(std::max(std::abs(s[0][0]), std::abs(s[0][1])), 10 + 1e-4);
                EXPECT_TRUE(vicino(s[1], (&s)[&s == &saldature.back() ? -11 : 1][0]));
            }
            // The flanges' outer corners and the web's faces, 0.45 cm off the axis.
            int angoli = 0, anima = 0;
            for (const auto& s : saldature) {
                angoli += std::abs(std::abs(s[0][0]) - 10) < 1e-4 && std::abs(std::abs(s[0][1]) - 10) < 1e-4;
                anima += std::abs(std::abs(s[0][0]) - 0.45) < 1e-4 || std::abs(std::abs(s[0][1]) - 0.45) < 1e-4;
            }
            EXPECT_EQ(angoli, 4);
            EXPECT_EQ(anima, 4);
        } else if (kind == UNI_UdfCE_06) {
            EXPECT_TRUE(bulloni.empty());
            ASSERT_EQ(saldature.size(), 2u);
            EXPECT_TRUE(vicino(saldature[0][0], {-3.2, 7.5, 294}));
            EXPECT_TRUE(vicino(saldature[0][1], {-3.2, -7.5, 294}));
            EXPECT_TRUE(vicino(saldature[1][0], {3.2, 7.5, 294}));
            EXPECT_TRUE(vicino(saldature[1][1], {3.2, -7.5, 294}));
        } else {
            EXPECT_TRUE(saldature.empty());
            ASSERT_EQ(bulloni.size(), 4u);
            EXPECT_TRUE(vicino(bulloni[0][0], {1.6, -4.2, 294.6}));
            EXPECT_TRUE(vicino(bulloni[0][1], {1.6, -4.2, 291.1}));
            EXPECT_TRUE(vicino(bulloni[3][0], {-1.6, 4.2, 294.6}));
        }
        for (const auto& o : sc.Oggetti)
            EXPECT_EQ(o.Piano, d.Nodo(n).Piano);
        // Not designed: nothing of the joint, the members still there.
        d.UnioniUce[0].Pres = false;
        sc = ScenaUnioniNodo(d, n);
        EXPECT_TRUE(linee(sc, kColoreSaldature).empty());
        EXPECT_TRUE(linee(sc, kColoreBulloni).empty());
        EXPECT_EQ(linee(sc, kColoreAste).size(), static_cast<std::size_t>(aste));
    }
}

} // namespace udf_elabora

namespace udf_elabora {

// The node's view with the members aligned as the import aligns them: the
// beams' axes half their depth under the node, the purlin's half its own
// above, so the lap's welds and bolts lie on the beam's top flange; a
// rafter at 30 degrees has its axis half its depth under its top, square
// to it. Heights: riferimenti/simboli_unioni.py.
TEST(UdfElabora, SimboliAllaQuotaDelleAste)
{
    const auto linee = [](const corlin::TScenaPanel3D& sc, uint32_t colore) {
        std::vector<std::array<corlin::TPunto3, 2>> r;
        for (const auto& o : sc.Oggetti)
            if (o.Forma == corlin::TFormaOggettoPanel3D::Linea && o.Colore == colore)
                r.push_back({o.P[0], o.P[1]});
        return r;
    };
    struct TCaso {
        TEnumUnioni kind;
        uint32_t colore;
        std::size_t n;
        double zAlto, zBasso;
    };
    for (const TCaso& k : {TCaso{UNI_UdfCE_06, kColoreSaldature, 2, 300, 300},
                           TCaso{UNI_UdfCE_08, kColoreBulloni, 4, 300.6, 297.1}}) {
        SCOPED_TRACE(static_cast<int>(k.kind));
        TTelaio t;
        t.m.EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1).fk2 = 4300;
        auto& d = t.d;
        d.Tipi.push_back(Profilo("IPE 120", 120, 64, 4.4f, 6.3f, 7));
        const int32_t n = t.Nodo(0, 0, 300);
        t.Asta(t.Nodo(-400, 0, 300), n, 2, true);
        t.Asta(n, t.Nodo(400, 0, 300), 2, true);
        const int32_t a = t.Asta(n, t.Nodo(0, 300, 300), 3, true);
        d.Asta(a).TipoElemMetallico = 1;
        for (auto* e : {&d.Asta(a).NiSoll, &d.Asta(a).NfSoll})
            for (auto* q : {&e->p, &e->n})
                q->N = 500, q->T13 = 800;
        d.AllineaTravi();
        EXPECT_FLOAT_EQ(d.Asta(1).SpoZ, 15);
        EXPECT_FLOAT_EQ(d.Asta(a).SpoZ, -6);
        TDialoghi dl;
        TEsitoElaborazione e;
        ElaboraNodo(d, n, e, false, {{"", k.kind}});
        ASSERT_TRUE(d.SeNodoConUnione(n));
        const auto sc = ScenaUnioniNodo(d, n);
        // Each axis from its end at the node: the beams' at 285, the purlin's at 306.
        std::vector<double> z;
        for (const auto& s : linee(sc, kColoreAste))
            z.push_back(s[0][2]);
        std::sort(z.begin(), z.end());
        ASSERT_EQ(z.size(), 3u);
        EXPECT_NEAR(z[0], 285, 1e-4);
        EXPECT_NEAR(z[1], 285, 1e-4);
        EXPECT_NEAR(z[2], 306, 1e-4);
        const auto simbolo = linee(sc, k.colore);
        ASSERT_EQ(simbolo.size(), k.n);
        for (const auto& s : simbolo) {
            EXPECT_NEAR(s[0][2], k.zAlto, 1e-4);
            EXPECT_NEAR(s[1][2], k.zBasso, 1e-4);
        }
    }
    // A rafter rising at 30 degrees from the node.
    TTelaio t;
    auto& d = t.d;
    const int32_t n = t.Nodo(0, 0, 300);
    t.Asta(n, t.Nodo(400, 0, 300 + 400 * std::tan(std::numbers::pi / 6)), 2, true);
    d.AllineaTravi();
    const auto assi = linee(ScenaUnioniNodo(d, n), kColoreAste);
    ASSERT_EQ(assi.size(), 1u);
    EXPECT_NEAR(assi[0][0][0], 7.5, 1e-3);
    EXPECT_NEAR(assi[0][0][1], 0, 1e-3);
    EXPECT_NEAR(assi[0][0][2], 287.0096, 1e-3);
}

} // namespace udf_elabora

namespace udf_elabora {

// "Elabora tutti" reaches a purlin's node the recognition names no kind
// for: the lap it admits designed, bolted before welded, on a beam (CE 8)
// or a lattice girder's top chord (CE 7); the other nodes, lone member
// ends, left alone.
TEST(UdfElabora, ElaboraTuttiArcarecci)
{
    for (const bool briglia : {false, true}) {
        SCOPED_TRACE(briglia);
        TTelaio t;
        t.m.EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1).fk2 = 4300;
        auto& d = t.d;
        d.Tipi.push_back(Profilo("IPE 120", 120, 64, 4.4f, 6.3f, 7));
        const int32_t n = t.Nodo(0, 0, 300, 3);
        for (const int32_t c :
             {t.Asta(t.Nodo(-400, 0, 300, 4), n, 2, true), t.Asta(n, t.Nodo(400, 0, 300, 5), 2, true)})
            if (briglia)
                d.Asta(c).TipoElemMetallico = 3;
        const int32_t a = t.Asta(n, t.Nodo(0, 300, 300, 6), 3, true);
        d.Asta(a).TipoElemMetallico = 1;
        for (auto* e : {&d.Asta(a).NiSoll, &d.Asta(a).NfSoll})
            for (auto* q : {&e->p, &e->n})
                q->N = 500, q->T13 = 800;
        d.MarcaNodiConUnioniPossibili();
        ASSERT_FALSE(d.Nodo(n).NodoPoss);
        EXPECT_TRUE(NodoProgettabile(d, n));
        TDialoghi dl;
        const auto e = UDF_Elaborazione(d);
        // Its outcome said under it (the lone beams' ends are the
        // recognition's, each tried on its own).
        const std::string nodo = "Nodo " + std::to_string(n) + ": ";
        const auto m = std::find_if(e.Messaggi.begin(), e.Messaggi.end(),
                                    [&](const std::string& s) { return s.rfind(nodo, 0) == 0; });
        // Designed whole (the flanges pulled apart checked too): nothing to
        // say of it.
        EXPECT_TRUE(m == e.Messaggi.end()) << *m;
        ASSERT_GE(d.Nodo(n).VetUnioni[1].Ind, 0);
        EXPECT_EQ(d.Unione(d.Nodo(n).VetUnioni[1].Ind).EnumUnione, briglia ? UNI_UdfCE_07 : UNI_UdfCE_08);
    }
    // A purlin of a shape no lap takes (code 13): the node offers only the
    // beams' butt-welded splice, which joins what the recognition left
    // apart: to be chosen, the node left as it was.
    TTelaio t;
    auto& d = t.d;
    auto tubo = Profilo("Tubo 120", 120, 64, 4.4f, 6.3f, 7);
    tubo.Prof.Forma = 13;
    d.Tipi.push_back(tubo);
    const int32_t n = t.Nodo(0, 0, 300, 3);
    t.Asta(t.Nodo(-400, 0, 300, 4), n, 2, true);
    t.Asta(n, t.Nodo(400, 0, 300, 5), 2, true);
    d.Asta(t.Asta(n, t.Nodo(0, 300, 300, 6), 3, true)).TipoElemMetallico = 1;
    d.MarcaNodiConUnioniPossibili();
    ASSERT_FALSE(d.Nodo(n).NodoPoss);
    TDialoghi dl;
    const auto e = UDF_Elaborazione(d);
    EXPECT_NE(std::find(e.Messaggi.begin(), e.Messaggi.end(),
                        "Nodo " + std::to_string(n) +
                            ": nessuna unione riconosciuta al nodo: scegliere nella finestra il tipo da progettare fra "
                            "quelli ammessi (CE 2 - Trave Trave Saldatura di testa)"),
              e.Messaggi.end());
    EXPECT_FALSE(d.SeNodoConUnione(n));
}

} // namespace udf_elabora

namespace udf_elabora {

// Purlins of a section the laps do not take (an angle, a tee) refused by
// the welded and the bolted laps, their kind named, nothing registered,
// the purlin's end as it was.
TEST(UdfElabora, ArcarecciSenzaAlaInferioreRifiutati)
{
    const auto profilo = [](const char* nome, float h, float b, float t, uint8_t forma) {
        auto p = Profilo(nome, h, b, t, t, t);
        p.Prof.Forma = forma;
        return p;
    };
    struct TCaso {
        TUdf_Dati_DimenTipo tipo;
        TEnumUnioni kind;
        const char* testo;
    };
    const std::string saldate = "Arcareccio sovrapposto saldato: l'arcareccio \"";
    const std::string bullonate = "Arcareccio sovrapposto bullonato: l'arcareccio \"";
    const std::string coda = ", con l'anima verticale su un'ala inferiore; la sua sezione non è fra queste e "
                             "l'unione va progettata a parte";
    const std::string lungo = ": le due saldature lungo i bordi dell'ala inferiore sono previste per arcarecci a "
                              "doppio T, a C o a Z";
    const std::string lati = ": i bulloni attraverso l'ala inferiore sono previsti per arcarecci a doppio T, a C o a Z";
    for (const TCaso& k : {TCaso{profilo("L 80x8", 80, 80, 8, 1), UNI_UdfCE_06, "L 80x8\" è un angolare (L)"},
                           TCaso{profilo("L 80x8", 80, 80, 8, 1), UNI_UdfCE_08, "L 80x8\" è un angolare (L)"},
                           TCaso{profilo("T 100", 100, 100, 11, 0), UNI_UdfCE_06, "T 100\" è un profilo a T"}}) {
        SCOPED_TRACE(k.testo);
        TTelaio t;
        t.m.EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1).fk2 = 4300;
        auto& d = t.d;
        d.Tipi.push_back(k.tipo);
        const int32_t n = t.Nodo(0, 0, 300);
        t.Asta(t.Nodo(-400, 0, 300), n, 2, true);
        t.Asta(n, t.Nodo(400, 0, 300), 2, true);
        const int32_t a = t.Asta(n, t.Nodo(0, 300, 300), 3, true);
        d.Asta(a).TipoElemMetallico = 1;
        for (auto* e : {&d.Asta(a).NiSoll, &d.Asta(a).NfSoll})
            for (auto* q : {&e->p, &e->n})
                q->N = 500, q->T13 = 800;
        TDialoghi dl;
        TEsitoElaborazione e;
        ElaboraNodo(d, n, e, false, {{"", k.kind}});
        EXPECT_FALSE(d.SeNodoConUnione(n));
        EXPECT_TRUE(d.UnioniUce.empty());
        EXPECT_FLOAT_EQ(d.Asta(a).ConIn, 0);
        ASSERT_EQ(e.Messaggi.size(), 1u);
        const bool b = k.kind == UNI_UdfCE_08;
        EXPECT_EQ(e.Messaggi[0], "Nodo " + std::to_string(n) + ": non verificato: " + (b ? bullonate : saldate) +
                                     k.testo + (b ? lati : lungo) + coda);
    }
}

// Channel and Z purlins lapped over an IPE 300 beam (riferimenti/
// arcarecci_c_z.py, N 5 kN and V 8 kN at the purlin's ends): a channel of
// shape code 14 with its own sizes (its centroid from the plates), the
// catalogue's UPN 120 known by its name only (its sizes and centroid from
// the catalogue, as a catalogue IPE's and its beam's), a Z by name (no
// shape code of the bolted laps' admission is a Z's: welded only); welded (whole, the webs under the reaction
// checked) and bolted (in part: the flanges' prying), with the welds' and
// the bolts' middle off the centroid and the shear centre;
// registered, the sheet checked.
TEST(UdfElabora, ArcarecciACEAZProgettati)
{
    auto canale = Profilo("UPN 120", 120, 55, 7, 9, 9);
    canale.Prof.Forma = 14;
    TUdf_Dati_DimenTipo catalogo;
    catalogo.Forma = 'M', catalogo.Mater = 2, catalogo.NumMat = 1, catalogo.Nome = "UPN 120", catalogo.B = 5.5f,
    catalogo.H = 12;
    catalogo.Prof.Nome = "UPN 120";
    auto zeta = Profilo("Z 160", 160, 70, 6, 8, 8);
    zeta.Prof.Forma = 0;
    // Catalogue sections known by name only: an IPE 120 purlin, an IPE 300 beam.
    const auto perNome = [](const char* nome, float b, float h) {
        TUdf_Dati_DimenTipo t;
        t.Forma = 'M', t.Mater = 2, t.NumMat = 1, t.Nome = nome, t.B = b / 10, t.H = h / 10;
        t.Prof.Nome = nome;
        return t;
    };
    const struct {
        const char* caso;
        TUdf_Dati_DimenTipo tipo;
        bool traveDelCatalogo;
        TEnumUnioni kind;
        std::size_t verifica;
        double rapporto, animaArcareccio, animaAppoggio;
    } casi[] = {
        {"canale saldato", canale, false, UNI_UdfCE_06, 0, 0.168561, 0.033702, 0.053095},
        {"canale bullonato", canale, false, UNI_UdfCE_08, 4, 0.287959, 0.033702, 0.053095},
        {"UPN del catalogo saldato", catalogo, false, UNI_UdfCE_06, 0, 0.168823, 0.033702, 0.053095},
        {"UPN del catalogo su IPE del catalogo", catalogo, true, UNI_UdfCE_06, 0, 0.168823, 0.033702, 0.053095},
        {"IPE del catalogo saldato", perNome("IPE 120", 64, 120), true, UNI_UdfCE_06, 0, 0.104522, 0.054118, 0.049249},
        {"Z saldato", zeta, false, UNI_UdfCE_06, 0, 0.165359, -1, -1},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        TTelaio t;
        t.m.EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1).fk2 = 4300;
        auto& d = t.d;
        d.Tipi.push_back(c.tipo);
        d.Tipi.push_back(perNome("IPE 300", 150, 300));
        const int32_t trave = c.traveDelCatalogo ? 4 : 2;
        const int32_t n = t.Nodo(0, 0, 300);
        t.Asta(t.Nodo(-400, 0, 300), n, trave, true);
        t.Asta(n, t.Nodo(400, 0, 300), trave, true);
        const int32_t a = t.Asta(n, t.Nodo(0, 300, 300), 3, true);
        d.Asta(a).TipoElemMetallico = 1;
        for (auto* e : {&d.Asta(a).NiSoll, &d.Asta(a).NfSoll})
            for (auto* q : {&e->p, &e->n})
                q->N = 500, q->T13 = 800;
        TDialoghi dl;
        TEsitoElaborazione e;
        ElaboraNodo(d, n, e, false, {{"", c.kind}});
        // Welded or bolted: whole, the webs checked, and the bolted lap's
        // flanges pulled apart by its bolts too.
        const bool bullonata = c.kind == UNI_UdfCE_08;
        EXPECT_TRUE(e.Messaggi.empty()) << e.Messaggi.front();
        EXPECT_EQ(e.Progettati, 1);
        ASSERT_TRUE(d.SeNodoConUnione(n));
        const int32_t i = d.Nodo(n).VetUnioni[1].Ind;
        ASSERT_GE(i, 0);
        const auto& u = d.Unione(i);
        EXPECT_EQ(u.EnumUnione, c.kind);
        TEsitoUnione es;
        std::string motivo;
        ASSERT_TRUE(RiprogettaUnione(d, u, es, motivo)) << motivo;
        ASSERT_GT(es.Verifiche.size(), c.verifica);
        EXPECT_NEAR(es.Verifiche[c.verifica].Sollecitazione / es.Verifiche[c.verifica].Resistenza, c.rapporto, 5e-6);
        EXPECT_TRUE(es.Verificato);
        // Bolted: six rows, then the two flanges, the punching and the
        // shear with tension with the prying force.
        const std::size_t anime = bullonata ? 10 : 1;
        ASSERT_EQ(es.Verifiche.size(), anime + 2);
        for (const auto& [k, r] : {std::pair{anime, c.animaArcareccio}, std::pair{anime + 1, c.animaAppoggio}})
            if (r > 0) {
                EXPECT_NEAR(es.Verifiche[k].Sollecitazione / es.Verifiche[k].Resistenza, r, 5e-6) << k;
            }
        const fs::path dir = fs::path(MOVRA_TEST_TMP) / "udf_elabora";
        fs::create_directories(dir);
        std::vector<fs::path> fogli;
        const std::string nome = std::string("arcareccio_cz_") + (c.kind == UNI_UdfCE_08 ? "b" : "s") +
                                 std::to_string(&c - casi);
        ASSERT_TRUE(DocumentiUnione(d, u, dir / (nome + ".rtf"), dir / nome, fogli, motivo)) << motivo;
        ASSERT_EQ(fogli.size(), 1u);
        const auto esito = controllo_dxf::Controlla(fogli[0]);
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << esito.log;
        }
    }
}

} // namespace udf_elabora

namespace udf_elabora {

// A joint node on line 0 (a node this model adds, or a frame's own) is
// no node of the model, whose numbering starts at 1: recognised and
// designed as a node the model has with no restraint and no plinth, never
// a range error. A node added on a column keeps its lower end's line but
// no global number: that line's restraint is not its own. A fully
// restrained node of the model still takes its plate.
TEST(UdfElabora, NodoSulFiloZeroRiconosciuto)
{
    const std::string spazio = "Nodo 1: non verificato: Unione non Applicabile - Spazio necessario per la piastra non "
                               "disponibile";
    const struct {
        const char* caso;
        int16_t filo, glo;
        uint16_t vincoli;
        bool trave, modello, possibile;
        TEnumUnioni kind;
        int progettati;
        std::string messaggio;
    } casi[] = {
        {"base sul filo 0", 0, 0, 0, false, false, true, UNI_UdfTM_02, 0, spazio},
        {"base libera sul filo 3", 3, 3, 0, false, true, true, UNI_UdfTM_02, 0, spazio},
        {"base incastrata sul filo 3", 3, 3, IncastroPerfetto, false, true, true, UNI_UdfTM_02, 1, ""},
        {"nodo aggiunto sul filo 3", 3, 0, IncastroPerfetto, false, false, true, UNI_UdfTM_02, 0, spazio},
        {"trave sul filo 0", 0, 0, 0, true, false, false, UNI_none, 0, ""},
        {"trave libera sul filo 3", 3, 3, 0, true, true, false, UNI_none, 0, ""},
        {"trave incastrata sul filo 3", 3, 3, IncastroPerfetto, true, true, true, UNI_UdfTM_33, 0,
         "Nodo 1: non verificato: Flangia su calcestruzzo: è progettata sulla faccia di una colonna in calcestruzzo; "
         "su una trave, un muro o un vincolo va progettata a parte"},
        {"trave su nodo aggiunto", 3, 0, IncastroPerfetto, true, false, false, UNI_none, 0, ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        TTelaio t;
        auto& d = t.d;
        t.m.GestioneNodi.MutElem(0, 3).Vincoli = c.vincoli;
        const int32_t n = t.Nodo(0, 0, 0, c.filo);
        d.Nodo(n).Num_NodoGlo = c.glo;
        if (c.trave)
            t.Asta(n, t.Nodo(500, 0, 0), 2, true);
        else
            t.Asta(n, t.Nodo(0, 0, 300), 1, false);
        EXPECT_EQ(d.SeNodoDelModello(n), c.modello);
        EXPECT_EQ(d.VincoliNodo(n), c.modello ? c.vincoli : 0);
        TDialoghi dl;
        d.MarcaNodiConUnioniPossibili();
        EXPECT_EQ(d.Nodo(n).NodoPoss, c.possibile);
        TEnumUnioni k = UNI_none;
        d.CercAsteNodo_ElaboraSollecitazioni(n, false);
        d.IdentificaTipoUnionePossibile(n, false, false, false, k);
        EXPECT_EQ(k, c.kind);
        const auto e = UDF_Elaborazione(d);
        EXPECT_EQ(e.Progettati, c.progettati);
        EXPECT_EQ(e.Messaggi.empty() ? std::string() : e.Messaggi[0], c.messaggio);
    }
    // Outside the model's storeys or lines: no node of the model.
    for (const auto& [piano, filo] : {std::pair{0, 30000}, std::pair{60, 1}}) {
        TTelaio t;
        const int32_t n = t.Nodo(0, 0, 0, static_cast<int16_t>(filo));
        t.d.Nodo(n).Piano = static_cast<uint8_t>(piano);
        EXPECT_FALSE(t.d.SeNodoDelModello(n)) << piano << " " << filo;
        EXPECT_EQ(t.d.TipoPlintoNodo(n), 0);
    }
}

// The bill of the joints' parts (parti_unioni.py): a base plate and a fin
// plate designed and registered, each designed again on its stored record
// for its parts; plates by outline, bolts by length, welds by throat, and
// the tables of the member bill's document. A record made thinner by hand
// is not counted and is named.
TEST(UdfElabora, PartiDelleUnioniNelComputo)
{
    TTelaio t;
    auto& d = t.d;
    const int32_t base = t.Base();
    const int32_t testa = d.Asta(1).Nof;
    t.Asta(testa, t.Nodo(0, 500, 300), 2, true);
    TDialoghi dl;
    ASSERT_TRUE(t.CasoBase(base, UNI_UdfTM_02, -50000, 10000));
    d.CercAsteNodo_ElaboraSollecitazioni(testa, false);
    t.Forze(d.Selez.Trv.Elem[1], 0, 0, 15000, 0);
    TCasoUnione c;
    c.NumElem = testa, c.TipoUnione = UNI_UdfTM_28, c.Direzione = 1, c.AstaPri1 = 1;
    ASSERT_TRUE(d.CalcolaCaso(c));
    const auto p = PartiUnioniDistinta(d);
    EXPECT_EQ(p.Unioni, 2);
    EXPECT_TRUE(p.NonComputate.empty());
    ASSERT_EQ(p.Piastre.size(), 2u);
    EXPECT_EQ(p.Piastre[0].Nome, "Piastra d'anima");
    EXPECT_EQ(p.Piastre[0].Dimensioni, "90 x 220");
    EXPECT_NEAR(p.Piastre[0].Peso(), 1.5543, 5e-5);
    EXPECT_EQ(p.Piastre[1].Nome, "Piastra di base");
    EXPECT_EQ(p.Piastre[1].Dimensioni, "300 x 400");
    EXPECT_EQ(p.Piastre[1].Acciaio, "S275");
    EXPECT_NEAR(p.Piastre[1].Peso(), 9.42, 1e-9);
    ASSERT_EQ(p.Bulloni.size(), 2u);
    EXPECT_FALSE(p.Bulloni[0].Tirafondi);
    EXPECT_EQ(p.Bulloni[0].Numero, 3);
    EXPECT_DOUBLE_EQ(p.Bulloni[0].Lunghezza, 45);
    EXPECT_TRUE(p.Bulloni[1].Tirafondi);
    EXPECT_EQ(p.Bulloni[1].Numero, 4);
    EXPECT_DOUBLE_EQ(p.Bulloni[1].Lunghezza, 0);
    ASSERT_EQ(p.Saldature.size(), 2u);
    EXPECT_DOUBLE_EQ(p.Saldature[0].Gola, 3);
    EXPECT_NEAR(p.Saldature[0].Lunghezza, 0.268, 1e-9);
    EXPECT_DOUBLE_EQ(p.Saldature[1].Gola, 5);
    EXPECT_NEAR(p.Saldature[1].Lunghezza, 0.44, 1e-9);

    // The document: the parts' tables after the members' and their totals.
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "udf_parti_unioni";
    fs::remove_all(dir);
    fs::create_directories(dir);
    checkdata::ImpostaNomeFileTmp(dir / "Archivio.mvq");
    d.NomeFileTmp = dir / "Archivio.mvq";
    drawings::quantities::TContabilita conta;
    ASSERT_TRUE(DistintaAste(d, conta, false));
    std::ifstream in(dir / "Archivio.mvq.Contabilita Acciaio-Legno.rtf", std::ios::binary);
    const std::string testo{std::istreambuf_iterator<char>(in), {}};
    const auto doc = vantor::LeggiDocumentoRtf(testo);
    std::map<std::string, std::vector<std::vector<std::string>>> tabelle;
    std::string titolo;
    bool nota = false;
    for (const auto& b : doc.blocchi) {
        if (const auto* q = std::get_if<vantor::RtfParagrafo>(&b)) {
            std::string s;
            for (const auto& x : q->elementi)
                if (const auto* r = std::get_if<vantor::RtfRun>(&x))
                    s += r->testo;
            if (!s.empty())
                titolo = s;
            nota = nota || s == NotaPartiUnioni;
        } else if (const auto* q = std::get_if<vantor::RtfTabella>(&b)) {
            auto& v = tabelle[titolo];
            for (const auto& r : q->righe) {
                auto& riga = v.emplace_back();
                for (const auto& cella : r.celle) {
                    std::string s;
                    for (const auto& run : cella.runs)
                        s += run.testo;
                    s.erase(0, s.find_first_not_of(' '));
                    s.erase(s.find_last_not_of(' ') + 1);
                    riga.push_back(s);
                }
            }
        }
    }
    EXPECT_TRUE(nota);
    using V = std::vector<std::string>;
    const auto& pt = tabelle["Piastre delle unioni in acciaio"];
    ASSERT_EQ(pt.size(), 4u);
    EXPECT_EQ(pt[1], (V{"Piastra d'anima", "S275", "10", "90 x 220", "1", "1.55", "1.6"}));
    EXPECT_EQ(pt[2], (V{"Piastra di base", "S275", "10", "300 x 400", "1", "9.42", "9.4"}));
    EXPECT_EQ(pt[3][5], "TOTALE");
    EXPECT_EQ(pt[3][6], "11.0");
    const auto& bt = tabelle["Bulloni e tirafondi delle unioni in acciaio"];
    ASSERT_EQ(bt.size(), 4u);
    EXPECT_EQ(bt[1], (V{"Bulloni", "8.8", "M20", "45", "3"}));
    EXPECT_EQ(bt[2], (V{"Tirafondi", "8.8", "M20", "n.d.", "4"}));
    EXPECT_EQ(bt[3][4], "7");
    const auto& st = tabelle["Saldature delle unioni in acciaio"];
    ASSERT_EQ(st.size(), 4u);
    EXPECT_EQ(st[1], (V{"a cordone d'angolo", "3", "0.27"}));
    EXPECT_EQ(st[2], (V{"a cordone d'angolo", "5", "0.44"}));
    EXPECT_EQ(st[3][2], "0.71");

    // The base plate's record made thinner by hand: designed again it would
    // be another plate, so the bill keeps the stored plate and anchors as
    // the record holds them (the formwork plan draws that plate), and names
    // the welds the record does not hold, not designed again.
    auto& r = vantor::At(d.UnioniUdf, d.Unione(d.Nodo(base).VetUnioni[0].Ind).IndUnione).Dati;
    auto q = r.Piastra();
    q.Esterno = 8;
    r.SetPiastra(q);
    TEsitoUnione e;
    std::string motivo;
    EXPECT_FALSE(RiprogettaUnione(d, d.Unione(d.Nodo(base).VetUnioni[0].Ind), e, motivo));
    const auto p2 = PartiUnioniDistinta(d);
    EXPECT_EQ(p2.Unioni, 2);
    ASSERT_EQ(p2.NonComputate.size(), 1u);
    EXPECT_EQ(p2.NonComputate[0].rfind("nodo " + std::to_string(base) + " (", 0), 0u) << p2.NonComputate[0];
    EXPECT_NE(p2.NonComputate[0].find("saldature (unione non riprogettabile sui dati salvati: " + motivo + ")"),
              std::string::npos)
        << p2.NonComputate[0];
    ASSERT_EQ(p2.Piastre.size(), 2u);
    EXPECT_EQ(p2.Piastre[1].Nome, "Piastra di base");
    EXPECT_EQ(p2.Piastre[1].Dimensioni, "300 x 400");
    EXPECT_EQ(p2.Piastre[1].Spessore, 8);
    EXPECT_NEAR(p2.Piastre[1].Peso(), 7.536, 1e-9);
    ASSERT_EQ(p2.Bulloni.size(), 2u);
    EXPECT_TRUE(p2.Bulloni[1].Tirafondi);
    EXPECT_EQ(p2.Bulloni[1].Diametro, 20);
    EXPECT_EQ(p2.Bulloni[1].Numero, 4);
    // Only the fin plate's welds.
    ASSERT_EQ(p2.Saldature.size(), 1u);
    EXPECT_DOUBLE_EQ(p2.Saldature[0].Gola, 5);
    // A fin plate whose record says two bolts where its design gives
    // three: named "non riprogettabile", nothing of it weighed.
    auto& w = vantor::At(d.UnioniUdf, d.Unione(d.Nodo(testa).VetUnioni[1].Ind).IndUnione).Dati;
    ASSERT_EQ(w.Leggi<uint8_t>(TDatiUdfTM::NumBulloni), 3);
    w.Scrivi<uint8_t>(TDatiUdfTM::NumBulloni, 2);
    const auto p3 = PartiUnioniDistinta(d);
    EXPECT_EQ(p3.Unioni, 1);
    ASSERT_EQ(p3.NonComputate.size(), 2u);
    EXPECT_NE(p3.NonComputate[1].find("non riprogettabile sui dati salvati ("), std::string::npos)
        << p3.NonComputate[1];
    ASSERT_EQ(p3.Piastre.size(), 1u);
    EXPECT_EQ(p3.Piastre[0].Nome, "Piastra di base");
    if (!std::getenv("MOVRA_TIENI_PROVE"))
        fs::remove_all(dir);
}

} // namespace udf_elabora

namespace udf_elabora {

// The step's end forces of a stored joint's members at its node, taken as
// the design takes them into the record: under the design's own forces they
// are the record's (the beams' extremes, and on a column's flange the
// columns' least and greatest axial force, moments and shear).
TEST(UdfElabora, ForzeDelPassoComeQuelleDelProgetto)
{
    const struct {
        TEnumUnioni tipo;
        bool colonna;
    } casi[] = {{UNI_UdfTM_07, false}, {UNI_UdfTM_10, true}};
    for (const auto& k : casi) {
        SCOPED_TRACE(static_cast<int>(k.tipo));
        TTelaio t;
        auto& d = t.d;
        const int32_t n = t.Nodo(0, 0, 300);
        TCasoUnione c;
        c.NumElem = n, c.TipoUnione = k.tipo, c.Direzione = 1, c.AstaPri1 = 1;
        if (k.colonna) {
            t.Asta(t.Nodo(0, 0, 0), n, 1, false);
            t.Asta(n, t.Nodo(0, 500, 300), 2, true);
        } else {
            t.Asta(n, t.Nodo(500, 0, 300), 2, true);
            t.Asta(t.Nodo(-500, 0, 300), n, 2, true);
            c.AstaPri2 = 2;
        }
        d.CercAsteNodo_ElaboraSollecitazioni(n, false);
        t.Forze(d.Selez.Trv.Elem[1], -500, 300, 8000, 600000);
        if (k.colonna)
            t.Forze(d.Selez.Pil.Elem[1], -4000, 200, 1500, 150000);
        else
            t.Forze(d.Selez.Trv.Elem[2], 200, 0, 4000, -300000);
        TDialoghi dl;
        ASSERT_TRUE(d.CalcolaCaso(c));
        const auto& u = d.Unione(d.Nodo(n).VetUnioni[1].Ind);
        const TDatiUdfTM& rec = vantor::At(d.UnioniUdf, u.IndUnione).Dati;
        const TForzePassoUnione f = ForzePassoUnioneTM(d, u);
        EXPECT_NEAR(f.Mmax, rec.Estremo(1, 1).Massimo, 1e-3);
        EXPECT_NEAR(f.Mmin, rec.Estremo(1, 1).Minimo, 1e-3);
        EXPECT_NEAR(f.Nmax, rec.Estremo(1, 0).Massimo, 1e-3);
        EXPECT_NEAR(f.Nmin, rec.Estremo(1, 0).Minimo, 1e-3);
        EXPECT_NEAR(f.V, rec.Estremo(1, 3).Grandezza(), 1e-3);
        EXPECT_NEAR(f.VFuori, rec.Estremo(1, 4).Grandezza(), 1e-3);
        // 6000 daN·m of the solver's sagging moment, read negative.
        EXPECT_NEAR(std::min(f.Mmin, -f.Mmax), -6000, 1e-3);
        if (k.colonna) {
            EXPECT_NEAR(f.Colonna[0].Nmin, rec.Leggi<float>(TDatiUdfTM::ColonnaNmin), 1e-3);
            EXPECT_NEAR(f.Colonna[0].Nmax, rec.Leggi<float>(TDatiUdfTM::ColonnaNmax), 1e-3);
            EXPECT_NEAR(f.Colonna[0].M, rec.Leggi<float>(TDatiUdfTM::ColonnaM1), 1e-3);
            EXPECT_NEAR(f.Colonna[0].Mdebole, rec.Leggi<float>(TDatiUdfTM::ColonnaM2), 1e-3);
            EXPECT_NEAR(f.Colonna[0].V, rec.Leggi<float>(TDatiUdfTM::ColonnaT1), 1e-3);
            EXPECT_NEAR(std::max(f.Colonna[0].M, f.Colonna[0].Mdebole), 1500, 1e-3);
        }
    }
}

// The stored end-plate splice's node at two steps of the assessment
// (riferimenti/unioni_nodo_passi.py): the first beam's end at
// M13 = (30 + 100 λ) kN·m, T13 = 60 + 40 λ kN; ratios 0.8598 at 0.5 and
// 1.1822 at 0.8, the node's capacity multiplier 0.6305 on the chord, PGA
// 0.1891 g at ag S 0.3 g; failing at its first step, 0. A fin plate under a
// moment it does not pass and a base plate checked as made:
// not computed, with the reason, and the node never holds.
TEST(UdfElabora, NodoInAcciaioAiPassiDellaValutazione)
{
    TTelaio t;
    auto& d = t.d;
    const int32_t n = t.Nodo(0, 0, 300);
    t.Asta(n, t.Nodo(500, 0, 300), 2, true);
    t.Asta(t.Nodo(-500, 0, 300), n, 2, true);
    d.CercAsteNodo_ElaboraSollecitazioni(n, false);
    t.Forze(d.Selez.Trv.Elem[1], 0, 0, 10000, 800000);
    TDialoghi dl;
    TCasoUnione c;
    c.NumElem = n, c.TipoUnione = UNI_UdfTM_07, c.Direzione = 1, c.AstaPri1 = 1, c.AstaPri2 = 2;
    ASSERT_TRUE(d.CalcolaCaso(c));
    const auto passo = [&](double lamda) {
        d.CercAsteNodo_ElaboraSollecitazioni(n, false);
        t.Forze(d.Selez.Trv.Elem[1], 0, 0, static_cast<float>(6000 + 4000 * lamda),
                static_cast<float>((3000 + 10000 * lamda) * 100));
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto pga = [](double lamda) { return 0.25 * 1.2 * lamda; };
    // A node's record as the generation leaves it: no capacity found.
    const auto nuovo = [] {
        auto r = std::make_unique<checkdata::TNodoStru>();
        for (auto* l : {&r->PGALamda_slv, &r->PGALamda_Slc, &r->PGALamda_SldRig, &r->PGALamda_SldRes})
            l->Azzera();
        return r;
    };
    passo(0.5);
    const auto a = VerificaUnioniNodoPGA(d, n, 1, vantor::TNormativa::DM2018, 0.5, nan, nan);
    ASSERT_TRUE(a.Calcolata());
    ASSERT_EQ(a.Unioni.size(), 1u);
    EXPECT_EQ(a.Unioni[0].Tipo, 7);
    EXPECT_NEAR(a.Rapporto(), 0.8598, 5e-4);
    EXPECT_TRUE(std::isnan(a.LamdaCapacita));
    passo(0.8);
    const auto b = VerificaUnioniNodoPGA(d, n, 1, vantor::TNormativa::DM2018, 0.8, 0.5, a.Rapporto());
    ASSERT_TRUE(b.Calcolata());
    EXPECT_NEAR(b.Rapporto(), 1.1822, 5e-4);
    EXPECT_NEAR(b.LamdaCapacita, 0.6305, 5e-4);

    // Into the node's record as the checker writes it, step after step.
    auto r = nuovo();
    EXPECT_TRUE(checks::RegistraUnioniAcciaioNodo(*r, corlin::TV_SLV, a, 0.5, true, pga));
    EXPECT_EQ(+r->EsitoVerifica, checkdata::EV_OK);
    EXPECT_TRUE(r->Confinamento_Slu.Eseguita);
    EXPECT_NEAR(+r->Confinamento_Slu.CoeffSic_X, 0.8598, 5e-4);
    EXPECT_FLOAT_EQ(+r->Confinamento_Slu.CoeffSic_Y, 0.5f);
    EXPECT_FALSE(r->PGALamda_slv.Trovata(4));
    EXPECT_FALSE(checks::RegistraUnioniAcciaioNodo(*r, corlin::TV_SLV, b, 0.8, true, pga));
    EXPECT_EQ(+r->EsitoVerifica, checkdata::EV_KO);
    ASSERT_TRUE(r->PGALamda_slv.Trovata(4));
    EXPECT_NEAR(r->PGALamda_slv.VetPga[4], 0.1891, 5e-4);
    // The other limit states' blocks and capacities are untouched.
    EXPECT_FALSE(r->Confinamento_Slc.Eseguita);
    EXPECT_FALSE(r->PGALamda_Slc.Trovata(4));

    // Failing at the first step: nothing held below it.
    const auto primo = VerificaUnioniNodoPGA(d, n, 1, vantor::TNormativa::DM2018, 0.8, nan, nan);
    EXPECT_DOUBLE_EQ(primo.LamdaCapacita, 0);
    auto s = nuovo();
    EXPECT_FALSE(checks::RegistraUnioniAcciaioNodo(*s, corlin::TV_SLC, primo, 0.8, true, pga));
    EXPECT_DOUBLE_EQ(s->PGALamda_Slc.VetPga[4], 0);

    // Not computed: the reason, and the node neither holds nor fails.
    TTelaio w;
    const int32_t m = w.Nodo(0, 0, 300);
    w.Asta(w.Nodo(0, 0, 0), m, 1, false);
    w.Asta(m, w.Nodo(0, 500, 300), 2, true);
    w.d.CercAsteNodo_ElaboraSollecitazioni(m, false);
    w.Forze(w.d.Selez.Trv.Elem[1], 0, 0, 15000, 0);
    TCasoUnione p;
    p.NumElem = m, p.TipoUnione = UNI_UdfTM_28, p.Direzione = 1, p.AstaPri1 = 1;
    ASSERT_TRUE(w.d.CalcolaCaso(p));
    w.d.CercAsteNodo_ElaboraSollecitazioni(m, false);
    w.Forze(w.d.Selez.Trv.Elem[1], 0, 0, 15000, 50000);
    const auto e = VerificaUnioniNodoPGA(w.d, m, 1, vantor::TNormativa::DM2018, 0.5, nan, nan);
    ASSERT_TRUE(e.Presenti);
    EXPECT_FALSE(e.Calcolata());
    ASSERT_NE(e.Governante(), nullptr);
    EXPECT_EQ(e.Governante()->Motivo, "Piastra d'anima: la trave porta all'unione un momento, che la piastra non trasmette");
    auto q = nuovo();
    try {
        checks::RegistraUnioniAcciaioNodo(*q, corlin::TV_SLV, e, 0.5, true, pga);
        ADD_FAILURE() << "a joint not computed held";
    } catch (const checks::ENonVerificabile& x) {
        EXPECT_NE(std::string(x.what()).find("non calcolata (Piastra d'anima: la trave porta"), std::string::npos)
            << x.what();
    }
    EXPECT_EQ(+q->EsitoVerifica, checkdata::EV_None);
    EXPECT_FALSE(q->Confinamento_Slu.Eseguita);
    EXPECT_FALSE(q->PGALamda_slv.Trovata(4));

    TTelaio z;
    const int32_t g = z.Base();
    ASSERT_TRUE(z.CasoBase(g, UNI_UdfTM_02, -50000, 10000));
    const auto f = VerificaUnioniNodoPGA(z.d, g, 1, vantor::TNormativa::DM2018, 0.5, nan, nan);
    ASSERT_TRUE(f.Presenti);
    // The base plate made (10 mm, piastra_di_base.py) checked as it is:
    // under the design's 500 kN the concrete's compression governs; under
    // a step's 900 kN it fails there; under an uplift its column's flanges
    // pull on fillets the design did not call for (none known): not
    // computed, never holding.
    EXPECT_TRUE(f.Calcolata());
    EXPECT_NEAR(f.Rapporto(), 0.5980, 5e-4);
    EXPECT_EQ(f.Governante()->Governante, "Compressione sul calcestruzzo");
    z.Forze(z.d.Selez.Pil.Elem[1], -90000, 10000, 0, 0);
    const auto f9 = VerificaUnioniNodoPGA(z.d, g, 1, vantor::TNormativa::DM2018, 0.5, nan, nan);
    EXPECT_TRUE(f9.Calcolata());
    EXPECT_NEAR(f9.Rapporto(), 1.0764, 5e-4);
    EXPECT_EQ(f9.Governante()->Governante, "Compressione sul calcestruzzo");
    z.d.Selez.Pil.Elem[1].Soll.p.N = 10000;
    const auto fs = VerificaUnioniNodoPGA(z.d, g, 1, vantor::TNormativa::DM2018, 0.5, nan, nan);
    EXPECT_FALSE(fs.Calcolata());
    EXPECT_EQ(fs.Governante()->Motivo, "verifica non eseguita: Saldature delle ali della colonna (per mm)");
    EXPECT_THROW(checks::RegistraUnioniAcciaioNodo(*q, corlin::TV_SLV, fs, 0.5, true, pga), checks::ENonVerificabile);
    // A node with no stored joint: none present.
    const auto vuoto = VerificaUnioniNodoPGA(z.d, z.Nodo(900, 900, 0), 1, vantor::TNormativa::DM2018, 0.5, nan, nan);
    EXPECT_FALSE(vuoto.Presenti);
    EXPECT_THROW(checks::RegistraUnioniAcciaioNodo(*q, corlin::TV_SLV, vuoto, 0.5, true, pga),
                 checks::ENonVerificabile);
}

// A stored base plate checked at a step of the assessment: its anchors
// take the FC the node's existing steel gives the bolts
// (tirafondi_esistenti_fc.py): the shear on friction and anchors 0.39132 at
// their class, 0.41956 over FC 1.35; the record is left as stored.
TEST(UdfElabora, TirafondiDellaPiastraSalvataAlPassoSulFC)
{
    TTelaio z;
    const int32_t g = z.Base();
    ASSERT_TRUE(z.CasoBase(g, UNI_UdfTM_02, -50000, 10000));
    const auto& u = z.d.Unione(z.d.Nodo(g).VetUnioni[0].Ind);
    const auto& rec = vantor::At(z.d.UnioniUdf, u.IndUnione).Dati;
    const auto prima = rec;
    const auto f = ForzePassoUnioneTM(z.d, u);
    for (const auto& [fc, atteso] : {std::pair{1.0, 0.39132}, std::pair{1.35, 0.41956}}) {
        const auto v = VerificaUnioneTMPasso(rec, f, fc, vantor::TNormativa::DM2018);
        ASSERT_TRUE(v.Calcolata) << v.Messaggio;
        bool trovata = false;
        for (const auto& c : v.Verifiche)
            if (c.Nome == "Taglio (attrito e tirafondi)") {
                trovata = true;
                EXPECT_NEAR(c.Rapporto(), atteso, 5e-5) << fc;
            }
        EXPECT_TRUE(trovata) << fc;
    }
    EXPECT_TRUE(rec == prima);
    EXPECT_FALSE(VerificaUnioneTMPasso(rec, f, 0.8, vantor::TNormativa::DM2018).Calcolata);
}

// The stored joints at nodes the checks keep no record of (a splice, a
// beam on a beam away from columns) are listed for the assessment's step,
// which names them unchecked; a node the checks keep is not listed; no
// joints' file, none.
TEST(UdfElabora, UnioniAcciaioLontaneDaiNodiDelleVerifiche)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "udf_unioni_fuori_nodi";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path base = dir / "Archivio";
    EXPECT_TRUE(UnioniAcciaioFuoriDaiNodi(m, base, {}).empty());
    {
        TUdf_Dati d({}, base, &m, nullptr, nullptr);
        d.ImportaSezioni();
        d.LeggeArchivio(true);
        ASSERT_GE(d.NumNodi, 5);
        const int32_t i = d.AggiungiUnione();
        d.Nodo(5).VetUnioni[0] = {static_cast<int16_t>(i), UNI_UdfTM_07};
        d.Nodo(5).Num_NodoSef = 77;
        auto& u = d.Unione(i);
        u.Pres = true, u.NumNodo = 5, u.EnumUnione = UNI_UdfTM_07;
        ScriviFileUnioni(d, PercorsoFileUnioni(base));
    }
    const auto r = UnioniAcciaioFuoriDaiNodi(m, base, {3, 12});
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0], "\"" + TUdf_Dati::DescrizioneUnione(UNI_UdfTM_07) + "\" al nodo 5 delle unioni");
    EXPECT_TRUE(UnioniAcciaioFuoriDaiNodi(m, base, {12, 77}).empty());
    fs::remove_all(dir);
}

} // namespace udf_elabora
