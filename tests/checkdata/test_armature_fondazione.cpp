#include <gtest/gtest.h>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "Valore.h"

using namespace checkdata;

namespace {
// A model of two columns on fixed line 4: storey 2 member 7 is a zero-height
// column whose type refers to storey 3, where member 9 carries the bars.
class ModelloProva : public IModelloArmature {
public:
    bool pga = false;
    uint8_t analisi = 0;
    bool ePilHZero(int piano, int num) const override { return piano == 2 && num == 7; }
    int FiloAsta(int, int) const override { return 4; }
    int PianoPilRifTipH0(int) const override { return 3; }
    int PosAsta(int filo, int piano) const override { return filo == 4 && piano == 3 ? 9 : 0; }
    bool PresenzaFerri(int piano, int num) const override { return piano == 3 && num == 9; }
    bool ValutazionePGA() const override { return pga; }
    uint8_t TipoAnalisi() const override { return analisi; }
    void GetFerri(int piano, int num, int sezione, TFerriAsta& f) const override
    {
        f.Azzera();
        f.Set<uint8_t>(TFerriAsta::OffGruppo(1), 1);
        f.SetBarra(1, 1, {static_cast<float>(piano), static_cast<float>(num), static_cast<uint8_t>(10 + sezione)});
    }
    int PoligoniStaffe(int piano, int num, int, vantor::TMatPointS& p) const override
    {
        p.assign(1, {{static_cast<float>(piano), static_cast<float>(num)}});
        return 1;
    }
};

class FondazioneProva : public IModelloFondazione {
public:
    int vincolo = 0;
    bool vincoli = false, piastra = false;
    std::vector<char16_t> forme;
    int NumeroVincolo(int, int) const override { return vincolo; }
    bool HaVincoli(int, int) const override { return vincoli; }
    std::vector<char16_t> FormeAsteConvergenti(int, int) const override { return forme; }
    bool PiastraDiFondazioneConvergente(int, int) const override { return piastra; }
};
} // namespace

TEST(ArmatureAsta, PilastroAltezzaZeroEAnalisi)
{
    ModelloProva m;
    TFerriAsta f;
    f.Set<uint8_t>(5, 9);
    EXPECT_FALSE(LeggiArmatureAsta(m, 2, 7, 1, f)); // linear analysis: bars ignored
    EXPECT_EQ(f.Get<uint8_t>(5), 0);
    m.analisi = 2;
    EXPECT_TRUE(LeggiArmatureAsta(m, 2, 7, 1, f));
    EXPECT_EQ(f.NumBarre(1), 1);
    EXPECT_EQ(f.Barra(1, 1).x, 3.0f);
    EXPECT_EQ(f.Barra(1, 1).y, 9.0f);
    EXPECT_EQ(f.Barra(1, 1).diametro, 11);
    EXPECT_EQ(TFerriAsta::OffGruppo(10), 214u + 9 * 2105);
    EXPECT_THROW(TFerriAsta::OffGruppo(11), vantor::ERangeError);
    m.analisi = 0;
    vantor::TMatPointS p;
    EXPECT_EQ(LeggiPoligoniStaffeAsta(m, 2, 7, p, 1), 1); // whatever the analysis
    EXPECT_EQ(p[0][0].Y, 9.0f);
    m.pga = true;
    EXPECT_TRUE(EsistonoArmatureAsta(m, 2, 7));
}

TEST(NodoFondazione, Prove)
{
    FondazioneProva f;
    EXPECT_FALSE(NodoDiFondazione(1, 1, f));
    f.forme = {u'R', u'F'};
    EXPECT_TRUE(NodoDiFondazione(1, 1, f));
    f.forme.clear();
    f.piastra = true;
    EXPECT_TRUE(NodoDiFondazione(1, 1, f));
    f.piastra = false;
    f.vincolo = 2;
    EXPECT_TRUE(NodoDiFondazione(1, 1, f));
}


TEST(PreferenzeVerifiche, OpzioniDelCalcoloPGA)
{
    TDatiModelloVerifiche m;
    auto p = std::make_unique<TPreferenzeVerifiche>();
    p->Versione = 113; // never loaded: the defaults come first
    TOpzioniCalcoloPGA o;
    o.PilasCA_VerifSoloTestaPiede = 2;
    o.Stc_MomMaxCamp = 8;
    o.VerTaglio_C8_7_2_8 = true;
    CopiaOpzioniCalcoloInPreferenze(m, o, *p);
    EXPECT_EQ(int32_t{p->LungCommFer}, 1140);
    EXPECT_EQ(p->Slu.PilasCA.VerifSoloTestaPiede, 0);
    EXPECT_EQ(Val(p->Slu.Stc.MomMaxCamp), 8);
    EXPECT_TRUE(p->Varie.VerTaglio_C8_7_2_8);
    EXPECT_TRUE(p->Varie.Esegui_Solo_Approccio_2);
    EXPECT_FALSE(p->Slu.PareteCA.UniformaDiametri);
    EXPECT_EQ(p->Slu.PlateaCA.CotTetaMax, 1.0f);
    EXPECT_EQ(p->Plinti.StratiNs(), 1);
}
