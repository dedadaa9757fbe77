// The FRP strips of a beam in the chord rotations of the linear
// assessment's steps debond as the checks take them: from an existing
// concrete's tests' mean and FC (checks::CalcestruzzoFrpValutazione), not
// from fc = fm/FC as if it were the mean (fcm = fc, fctm from fc − 8, FC 1,
// 0.86 % below the checks' strain before).
// Hand references: riferimenti (checks) dominio_frp_trave.py, valutazione_prove.py.
#include <gtest/gtest.h>

#include "calcrun/pga/UPassoPGA_Duttili.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/nubrel/EsempioEsistente.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Materiali.h"

namespace test_strisce_frp_pga {

// The existing example with one 30 x 50 beam of 400 cm whose model member
// carries a carbon strip (one ply of 1.2 mm, 10 cm wide) on its bottom
// face along the whole span; its global number.
int TraveConStriscia(nubrel::TInputMovra& m)
{
    nubrel::CreaEdificioEsistente(m);
    for (int s = 0; s <= 1; ++s)
        for (const float x : {0.0f, 400.0f}) {
            nubrel::TNodo n;
            n.X = x, n.Y = 0, n.Z = 300.0f * static_cast<float>(s);
            m.GestioneNodi.Inserisci(s, n, 0, true);
        }
    vantor2::TSezione t;
    t.Forma = 'R';
    t.Nome = "Trave 30x50";
    t.NumMateriale = t.NumMateriale2 = 1;
    t.D[1] = 30;
    t.D[2] = 50;
    const int tipo = m.AggiungiTipologia(t);
    nubrel::TElementoAsta b;
    b.Asta.Filo1 = 1, b.Asta.Piano1 = 1, b.Asta.Filo2 = 2, b.Asta.Piano2 = 1;
    b.Asta.TipoAsta = nubrel::TTipoAsta::Trave;
    b.Asta.Sezione = static_cast<int16_t>(tipo);
    b.Asta.IndiceVerifica = 1;
    const int trave = m.GestioneAste.Inserisci(1, b, 0, true);
    auto& fm = m.EditorMateriali.Frp(1);
    fm.Nome = "Carbonio";
    fm.Efd = 165, fm.EpsFk = 17, fm.EtaA = 0.85f, fm.GammaFd = 1.2f;
    nubrel::TRecordFrp r;
    r.Imposta(1, 1, 4, 0, 0);
    r.Byte.Set<float>(694, 10);
    r.Byte.Set<uint8_t>(698, 1);
    r.Byte.Set<float>(699, 100);
    r.Byte.Set<uint8_t>(703, 1);
    r.Byte.Set<float>(704, 1.2f);
    m.GestioneAste.MutElem(1, trave).Asta.IdFrp = m.AggiungiFrp(r);
    return m.GestioneAste.getIdGlobale(1, trave);
}

// The strain at which the strip debonds at the beam's start (end
// debonding, the strip anchored along the span), on the example's concrete
// (fc = fm/FC = 166.667 daN/cm²): the tests' mean under assessment, fck +
// 8 where no mean is stored or in a design. The step took 0.91021 per
// mille with the mean before (fcm = fc); the checks' domain 0.91813.
TEST(StrisceFrpPGA, DelaminazioneComeLeVerifiche)
{
    struct Caso {
        const char* nome;
        bool media, valutazione;
        double eps;
    };
    const Caso casi[] = {
        {"media", true, true, 0.00091813},
        {"senza media", false, true, 0.00111955},
        {"progetto", true, false, 0.00111955},
    };
    nubrel::TInputMovra m;
    checkdata::TListaElem aste;
    aste.Aggiungi();
    aste.Id[1].Glob = TraveConStriscia(m);
    const auto v = nubrel::DatiValutazioneEsistente();
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        m.ModificaMateriali([&](vantor2::TEditorMaterialiDialog& e) {
            e.setMaterialeEsistente(vantor2::TTipoMateriale::Cls, 1,
                                    {true, static_cast<float>(v.FC), c.media ? static_cast<float>(v.fcm) : 0.0f});
        });
        m.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) {
            d.Codici.TipoIntervento = c.valutazione ? nubrel::TTipoCalcoloIndicatore::Vulnerabilita
                                                    : nubrel::TTipoCalcoloIndicatore::Progetto;
        });
        const auto s = calcrun::StrisceEstremiTravePGA(m, aste, 1, 200.0 / 1.2, 30, 50, 400);
        ASSERT_TRUE(s[0].has_value());
        ASSERT_TRUE(s[1].has_value());
        EXPECT_NEAR(s[0]->EpsFd, c.eps, 1e-8);
        EXPECT_NEAR(s[1]->EpsFd, c.eps, 1e-8);
        ASSERT_EQ(s[0]->Frp.size(), 1u);
        EXPECT_NEAR(s[0]->Frp[0].Area, 1.2, 1e-6);
    }
    // A member without strips has none at either end.
    checkdata::TListaElem nessuna;
    nessuna.Aggiungi();
    nessuna.Id[1].Glob = 1;
    const auto s = calcrun::StrisceEstremiTravePGA(m, nessuna, 1, 200.0 / 1.2, 30, 50, 400);
    EXPECT_FALSE(s[0].has_value());
    EXPECT_FALSE(s[1].has_value());
}

} // namespace test_strisce_frp_pga
