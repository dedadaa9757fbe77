// The FRP phases on the existing example: a copy of its working files given,
// by the model's operations, FRP sheets and U strips on one beam and FRP
// bands in the head and foot zones of one column; the checks run again, so
// that the span's and the column's records name the strengthening they
// verified; both phases list exactly the strengthened members and draw each
// through the drawing window's dispatcher, with the widths, layers and
// lengths of the record and the member's section size.
// Expected values: riferimenti/rinforzi_frp_esempio.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "EsempioDisegni.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/strengthening/USezioniRinforzate.h"
#include "checks/run/UVerifiche.h"
#include "checks/strengthening/UTraviRinforzateFRP_Modello.h"
#include "drawings/UDxfConsolidamenti.h"
#include "drawings/UElenchiGraficizzazione.h"
#include "drawings/UFaseRinforziFRP.h"
#include "drawings/UGraficizzazioneEntita.h"
#include "drawings/rinforzi/UGraficizzazione_FRP.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dxfreaderd.h"
#include "support/ControlloDxf.h"

namespace rinforzi_frp_esempio_test {

namespace fs = std::filesystem;
using namespace drawings;
using namespace drawings::rinforzi;
using nubrel::TRecordFrp;

// A transverse zone of the record at offset z: extent %, bands, width (cm),
// layers, layer thickness (mm).
void ZonaFrpEsempio(TRecordFrp& r, std::size_t z, float estensione, int32_t bande, float larghezza, uint8_t strati,
                    float spessore)
{
    r.Byte.Set<uint8_t>(z, 1);
    r.Byte.Set<float>(z + 1, estensione);
    r.Byte.Set<int32_t>(z + 5, bande);
    r.Byte.Set<float>(z + 9, larghezza);
    r.Byte.Set<uint8_t>(z + 13, strati);
    r.Byte.Set<float>(z + 14, spessore);
}

// The beam: CFRP strips (material 1 of the example), U under the bottom;
// end zones FTI and FTF of 12.5 % with 5 strips 10 wide, one layer 0.165;
// bottom sheets 20 wide, 2 layers 0.165 over 30 / 40 / 30 %; anchorage 5
// at end I.
TRecordFrp RecordTraveEsempio()
{
    TRecordFrp r;
    r.Imposta(1, 1, 3, 3, 0);
    ZonaFrpEsempio(r, 8, 12.5f, 5, 10, 1, 0.165f);
    ZonaFrpEsempio(r, 130, 12.5f, 5, 10, 1, 0.165f);
    r.Byte.Set<float>(694, 20);
    const float ext[3] = {30, 40, 30};
    for (std::size_t k = 0; k < 3; ++k) {
        const std::size_t o = 698 + 110 * k;
        r.Byte.Set<uint8_t>(o, 1);
        r.Byte.Set<float>(o + 1, ext[k]);
        r.Byte.Set<uint8_t>(o + 5, 2);
        r.Byte.Set<float>(o + 6, 0.165f);
    }
    r.Byte.Set<float>(1254, 5);
    return r;
}

// The column: CFRP wraps (kind 1, continuous) in head and foot zones of
// 20 %, 3 layers 0.165; corners rounded to 3 cm.
TRecordFrp RecordPilastroEsempio()
{
    TRecordFrp r;
    r.Imposta(0, 1, 1, 0, 0);
    ZonaFrpEsempio(r, 8, 20, 1, 0, 3, 0.165f);
    ZonaFrpEsempio(r, 130, 20, 1, 0, 3, 0.165f);
    r.Byte.Set<float>(496, 3);
    return r;
}

// Gives model member `glob` the strengthening record `id` (one journaled step).
void AssegnaFrp(nubrel::TInputMovra& m, int glob, int id)
{
    const auto pn = m.GestioneAste.getPianoNum(glob);
    auto e = m.GestioneAste.Elem(pn.Piano, pn.Num);
    e.Asta.IdFrp = id;
    m.GestioneAste.Sostituisci(pn.Piano, pn.Num, e,
                               nubrel::GetEventoModifica_Info(nubrel::CodiceElemento::Aste,
                                                              nubrel::CodiceOperazione::ModificatoUno),
                               true);
}

std::vector<std::string> TestiDxf(const vantor::TDXFReaderD& w)
{
    std::vector<std::string> t;
    for (const auto& x : w.Disegno().entita) t.push_back(x.testo);
    return t;
}
int SuLivello(const vantor::TDXFReaderD& w, const std::string& livello)
{
    int n = 0;
    for (const auto& x : w.Disegno().entita) n += x.layer == livello && x.tipo == vantor::DxfTipo::Polilinea;
    return n;
}
bool Ha(const std::vector<std::string>& t, const std::string& s) { return std::find(t.begin(), t.end(), s) != t.end(); }

TEST(FrpEsempioEsistente, LeDueFasiDisegnanoIMembriVerificati)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio_esistente.mvq");
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "disegni_frp_esempio";
    fs::remove_all(dir);
    fs::copy(e.Base.parent_path(), dir, fs::copy_options::recursive);
    const fs::path base = dir / e.Base.filename();
    nubrel::TInputMovra m;
    bool conv = false;
    int esito = -1;
    m.ApriFile(base, false, conv, esito);
    checkdata::ImpostaNomeFileTmp(base);
    RegistraFaseFRPTravi();
    RegistraFaseFRPPilastri();
    TFontiElenchi fonti;
    fonti.Base = base;
    fonti.Modello = &m;
    // The example has no FRP yet.
    ASSERT_EQ(CreaElencoElementi(Fase_FRP_Travi, fonti, TuttiIPiani).NumTotElem(), 0);
    ASSERT_EQ(CreaElencoElementi(Fase_FRP_Pil, fonti, TuttiIPiani).NumTotElem(), 0);

    // The span of the first storey between grid lines 1 and 4 (one member),
    // and the column of the first storey on grid line 1.
    int64_t kCampata = -1, kColonna = -1;
    int trave = 0, colonna = 0;
    {
        checkdata::TAperturaAutomatica a(checkdata::FileCampate());
        auto c = std::make_unique<checkdata::TCampata>();
        for (int64_t k = 0; k < checkdata::TCampata::FileSize() && kCampata < 0; ++k) {
            c->FileRead(k);
            if (c->Mater != checkdata::MatCA || c->Piano != 1 || c->Aste.Conta() != 1) continue;
            const auto as = m.GestioneAste.getAstaGlob(c->Aste.Id[1].Glob);
            if (as.Filo1 == 1 && as.Filo2 == 4) kCampata = k, trave = c->Aste.Id[1].Glob;
        }
    }
    {
        checkdata::TAperturaAutomatica a(checkdata::FileColonne());
        auto c = std::make_unique<checkdata::TColonna>();
        for (int64_t k = 0; k < checkdata::TColonna::FileSize() && kColonna < 0; ++k) {
            c->FileRead(k);
            if (c->Mater != checkdata::MatCA || c->Piano != 1 || c->Aste.Conta() != 1) continue;
            if (m.GestioneAste.getAstaGlob(c->Aste.Id[1].Glob).Filo1 == 1) kColonna = k, colonna = c->Aste.Id[1].Glob;
        }
    }
    ASSERT_GE(kCampata, 0);
    ASSERT_GE(kColonna, 0);
    const auto rTrave = RecordTraveEsempio(), rColonna = RecordPilastroEsempio();
    const int idT = m.AggiungiFrp(rTrave), idC = m.AggiungiFrp(rColonna);
    AssegnaFrp(m, trave, idT);
    AssegnaFrp(m, colonna, idC);

    // The checks of the spans and the columns again, with the strengthening:
    // each record names the one it verified, and the ends of both members
    // were checked in shear with it.
    {
        checks::TMotoreVerifiche mv(m, base.string(), base.string() + calcrun::SuffissoCalcolo);
        mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerCampateElev, false);
        mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerColonne, false);
    }
    checkdata::ImpostaNomeFileTmp(base);
    auto campata = std::make_unique<checkdata::TCampata>();
    {
        checkdata::TAperturaAutomatica a(checkdata::FileCampate());
        campata->FileRead(kCampata);
        using T = checkdata::TCampataTaglioSLU;
        const auto tg = campata->Mat_CA.Taglio(0);
        EXPECT_EQ(tg.Get<int32_t>(T::Frp_Id), idT);
        EXPECT_TRUE(tg.Frp(T::Frp_Ei).Bool(checkdata::TAstaTaglio_Frp::Eseguita));
        EXPECT_TRUE(tg.Frp(T::Frp_Ef).Bool(checkdata::TAstaTaglio_Frp::Eseguita));
        EXPECT_GT(tg.Frp(T::Frp_Ei).Get<float>(checkdata::TAstaTaglio_Frp::VrdfY), 0.0f);
    }
    {
        checkdata::TAperturaAutomatica a(checkdata::FileColonne());
        auto c = std::make_unique<checkdata::TColonna>();
        c->FileRead(kColonna);
        using T = checkdata::TColonnaTaglioSLU;
        const auto tg = c->Mat_CA.Taglio(0);
        EXPECT_EQ(tg.Get<int32_t>(T::Frp_Id), idC);
        EXPECT_EQ(tg.B(T::Frp_Mater), 0);
        for (const std::size_t o : {T::Frp_Testa, T::Frp_Piede}) {
            const checkdata::TAstaTaglio_Frp z(tg.data() + o);
            EXPECT_TRUE(z.Bool(checkdata::TAstaTaglio_Frp::Eseguita)) << o;
            EXPECT_GT(z.Get<float>(checkdata::TAstaTaglio_Frp::VrdfY), 0.0f) << o;
        }
    }

    // Each phase lists exactly the strengthened member and draws it through
    // the dispatcher: the sheet's FRP layers as the sheet built them, its
    // table and dimensions, the DXF check.
    const auto trv = DisegnaRinforziFRPTravi(m, trave);
    const auto pil = DisegnaRinforziFRPPilastri(m, colonna);
    ASSERT_TRUE(trv.Errore.empty()) << trv.Errore;
    ASSERT_TRUE(pil.Errore.empty()) << pil.Errore;
    auto suLivello = [](const TDisegnoConsolidamento& d, checkdata::TGestDatLayer l) {
        return static_cast<int>(std::count_if(d.Polilinee.begin(), d.Polilinee.end(),
                                              [&](const TPoliConsolidamento& p) { return p.Livello == l; }));
    };
    TDispatcherDisegno disp;
    disp.Modello = &m;
    for (const bool travi : {true, false}) {
        const TFaseDisegno fase = travi ? Fase_FRP_Travi : Fase_FRP_Pil;
        const int atteso = travi ? trave : colonna;
        const auto& foglio = travi ? trv.Disegno : pil.Disegno;
        const auto l = CreaElencoElementi(fase, fonti, TuttiIPiani);
        ASSERT_EQ(l.NumTotElem(), 1) << travi;
        EXPECT_EQ(l.ListaIndici[0], atteso) << travi;
        vantor::TDXFReaderD dxf;
        TContestoDisegno ctx;
        TGraficizzazioneEntita dis{ctx, TControlloDxf(dxf)};
        ASSERT_EQ(disp.DisegnaElemento(fase, atteso, false, VisEsistente, base, dis), TEsitoDisegno::Disegnato)
            << disp.Messaggio();
        EXPECT_EQ(SuLivello(dxf, "FRPLong"), suLivello(foglio, checkdata::GDL_LIV_RinforzoFRP_Long)) << travi;
        EXPECT_EQ(SuLivello(dxf, "FRPTaglio"), suLivello(foglio, checkdata::GDL_LIV_RinforzoFRP_Taglio)) << travi;
        EXPECT_GT(SuLivello(dxf, "FRPTaglio"), 0) << travi;
        const auto t = TestiDxf(dxf);
        // The title names the member (the beam's by its check number).
        EXPECT_TRUE(Ha(t, travi ? "Piano 1 Trave " + std::to_string(m.GestioneAste.getAstaGlob(trave).IndiceVerifica)
                                : std::string("Piano 1 Pilastro 1")))
            << travi;
        EXPECT_TRUE(Ha(t, "Materiale: " + m.EditorMateriali.Frp(1).Nome)) << travi;
        // The member's section size, dimensioned on the sheet.
        const auto& sez = m.EditorTipologie.Tipologia(m.GestioneAste.getAstaGlob(atteso).Sezione);
        EXPECT_TRUE(Ha(t, std::to_string(int(sez.D[1])))) << travi;
        EXPECT_TRUE(Ha(t, std::to_string(int(sez.D[2])))) << travi;
        const fs::path out = dir / (travi ? "frp_trave.dxf" : "frp_pilastro.dxf");
        ASSERT_TRUE(dxf.WriteDXF(out.string(), false, 4, 2000)) << dxf.UltimoErrore();
        const auto ok = controllo_dxf::Controlla(out);
        if (!ok.saltato) {
            EXPECT_TRUE(ok.ok) << ok.log;
        }
    }

    // The beam: 30 x 50; its sheets' table = the record's bottom zones, the
    // same the bending check reads from the span's member at the middle of
    // each zone (area n tf bf, the stretch the zone covers); the strips'
    // zones and pitch.
    const auto& sezT = m.EditorTipologie.Tipologia(m.GestioneAste.getAstaGlob(trave).Sezione);
    EXPECT_EQ(sezT.D[1], 30.0f);
    EXPECT_EQ(sezT.D[2], 50.0f);
    const auto rf = checks::RecordFrpCampataModello(m, *campata);
    ASSERT_TRUE(rf.has_value());
    EXPECT_EQ(rf->Id, idT);
    ASSERT_EQ(trv.B.Righe.size(), 3u);
    const float lunghezze[3] = {150, 200, 150}, centri[3] = {15, 50, 85};
    float catena = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& r = trv.B.Righe[i];
        EXPECT_NEAR(r.Lungh, lunghezze[i], 1e-3) << i;
        EXPECT_EQ(r.Larg, rTrave.Byte.Get<float>(694)) << i;
        EXPECT_EQ(r.Nstrati, rTrave.Byte.Get<uint8_t>(698 + 110 * i + 5)) << i;
        EXPECT_EQ(r.SpesStrati, rTrave.Byte.Get<float>(698 + 110 * i + 6)) << i;
        EXPECT_EQ(r.AncEstr, i == 0) << i;
        catena += r.Lungh;
        checkdata::TInfoTipoTrave info;
        info.Valori[0] = info.Valori[4] = sezT.D[1];
        info.Valori[2] = sezT.D[2];
        checkdata::TSezioneRinforzataTrave s;
        checkdata::TBarreEquivalentiRinforzo b;
        checkdata::CalcolaSezioneRinforzataTrave(rf->Rinforzo, centri[i], info, 150, 3.5, s, b);
        EXPECT_NEAR(s.SommaInf, 0.66, 1e-5) << i;
        EXPECT_NEAR(s.SommaInf, r.Nstrati * r.SpesStrati / 10 * r.Larg, 1e-5) << i;
        EXPECT_NEAR(500 * (s.FineMax - s.InizioMin) / 100, r.Lungh, 1e-3) << i;
    }
    EXPECT_NEAR(catena, 500, 1e-3);
    EXPECT_NEAR(trv.C.ZonaFTI, 62.5, 1e-3);
    EXPECT_NEAR(trv.C.ZonaFTF, 62.5, 1e-3);
    const auto tT = [&] {
        std::vector<std::string> v;
        for (const auto& x : trv.Disegno.Testi) v.push_back(x.Testo);
        return v;
    }();
    // The strips' pitch to one decimal.
    char passo[16];
    std::snprintf(passo, sizeof passo, "%.1f", 13.125);
    for (const char* x : {"150", "200", "20", "2", "0.2", "Presenti", static_cast<const char*>(passo), "10.0", "1"})
        EXPECT_TRUE(Ha(tT, x)) << x;

    // The column: 30 x 40, 300 long, the right face 250 under the beam at
    // its head; wraps of 50 in both zones, 3 layers, continuous.
    const auto& sezC = m.EditorTipologie.Tipologia(m.GestioneAste.getAstaGlob(colonna).Sezione);
    EXPECT_EQ(sezC.D[1], 30.0f);
    EXPECT_EQ(sezC.D[2], 40.0f);
    EXPECT_NEAR(pil.Lc, 300, 1e-3);
    EXPECT_NEAR(pil.Lc - pil.DestraTesta, 250, 1e-3);
    EXPECT_NEAR(pil.Testa, 50, 1e-3);
    EXPECT_NEAR(pil.Piede, 50, 1e-3);
    EXPECT_EQ(pil.Strisce, 2);
    std::vector<std::string> qP, tP;
    for (const auto& q : pil.Disegno.Quote) qP.push_back(q.Testo);
    for (const auto& x : pil.Disegno.Testi) tP.push_back(x.Testo);
    for (const char* q : {"300", "250", "50"}) EXPECT_TRUE(Ha(qP, q)) << q;
    EXPECT_EQ(std::count(qP.begin(), qP.end(), "50"), 2);
    for (const char* x : {"Testa", "Piede", "-", "3", "0.2"}) EXPECT_TRUE(Ha(tP, x)) << x;
    EXPECT_EQ(int(rColonna.Byte.Get<uint8_t>(8 + 13)), 3);
    checkdata::ImpostaNomeFileTmp(e.Base);
}

} // namespace rinforzi_frp_esempio_test
