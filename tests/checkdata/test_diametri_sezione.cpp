// Diameter lists of sections and the input rebar of members.
#include <gtest/gtest.h>

#include "checkdata/sections/UDiametriSezione.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Tipologie.h"

using namespace checkdata;

namespace diametri_prova {

class ModelloFerri : public IModelloArmature {
public:
    bool pga = false;
    uint8_t analisi = 0;
    bool ePilHZero(int, int) const override { return false; }
    int FiloAsta(int, int) const override { return 1; }
    int PianoPilRifTipH0(int) const override { return 0; }
    int PosAsta(int, int) const override { return 0; }
    bool PresenzaFerri(int, int num) const override { return num == 1; }
    bool ValutazionePGA() const override { return pga; }
    uint8_t TipoAnalisi() const override { return analisi; }
    void GetFerri(int, int, int sezione, TFerriAsta& f) const override
    {
        // Clearing the record first leaves every group but 2 without bars, whatever the caller
        // passed in.
        f = {};
        f.Set<uint8_t>(TFerriAsta::OffGruppo(2), 2);
        f.SetBarra(2, 1, {-10, 5, 16});
        // The section number is stored as the second bar's diameter, so a test can read back which
        // section was requested.
        f.SetBarra(2, 2, {10, 5, static_cast<uint8_t>(sezione)});
    }
    int PoligoniStaffe(int, int, int, vantor::TMatPointS&) const override { return 0; }
};

} // namespace diametri_prova

TEST(DiametriSezione, ListeEAllineamento)
{
    // Pairs are (count, diameter) in rising diameter: the two 16s merge into {2, 16}, and the 60
    // does not enter the list.
    EXPECT_EQ(ListaDiametriSezione({16, 12, 16, 60}), (TListaDiam{{1, 12}, {2, 16}}));
    std::vector<TListaDiam> l{{{2, 12}, {3, 16}}, {{4, 16}, {1, 20}}};
    // Both lists end up with the same diameters, 12, 16 and 20, so one index means one diameter in
    // each; a diameter that a list lacked gets count 0.
    AllineaListeDiametri(l);
    EXPECT_EQ(l[0], (TListaDiam{{2, 12}, {3, 16}, {0, 20}}));
    EXPECT_EQ(l[1], (TListaDiam{{0, 12}, {4, 16}, {1, 20}}));
    auto t = MostraDiametriInTesto(l, 0, 0);
    EXPECT_EQ(t.Testo, "2Ø12");
    EXPECT_EQ(t.Colore, 0x008000u);
    // List 1 has count 0 for diameter 12, which shows as blank text on white.
    t = MostraDiametriInTesto(l, 0, 1);
    EXPECT_EQ(t.Testo, "");
    EXPECT_EQ(t.Colore, 0xFFFFFFu);
    // Index 4 is past the three aligned entries yet gives blank text, while 6 throws.
    EXPECT_EQ(MostraDiametriInTesto(l, 4, 1).Testo, "");
    EXPECT_THROW(MostraDiametriInTesto(l, 6, 0), vantor::ERangeError);
}

TEST(DiametriSezione, ArmatureDiInput)
{
    diametri_prova::ModelloFerri m;
    auto contorno = [] { return std::vector<vantor::TPointS>{{0, 0}, {30, 0}, {30, 50}}; };
    auto s = SezioneArmataGruppoAsta(m, 1, 2, 2, 1.6, contorno); // section round(3.2) = 3
    ASSERT_EQ(s.Barre.size(), 2u);
    EXPECT_EQ(s.Diametri[1], 3.0f);
    EXPECT_EQ(s.Contorno.size(), 3u);
    EXPECT_TRUE(SezioneArmataGruppoAsta(m, 2, 2, 2, 1, contorno).Contorno.empty()); // no input rebar
    EXPECT_TRUE(SezioneArmataAsta(m, 1, 2, 1, contorno).Barre.empty());            // linear analysis
    m.pga = true;
    EXPECT_TRUE(SezioneArmataAsta(m, 1, 2, 1, contorno).Barre.empty()); // group 1 is empty here
    // The contour is filled even with no bars in the group, unlike the member without input rebar
    // above, whose contour stays empty.
    EXPECT_EQ(SezioneArmataAsta(m, 1, 2, 1, contorno).Contorno.size(), 3u);
    EXPECT_THROW(SezioneArmataGruppoAsta(m, 1, 2, 11, 1, contorno), vantor::ERangeError);
}

TEST(DiametriSezione, PoligonoDellaTipologia)
{
    vantor2::TEditorTipologieDialog ed;
    vantor2::TSezione r;
    r.Forma = 'R';
    r.D[1] = 30, r.D[2] = 50;
    // Types are numbered from 1, so with one type added both 0 and 2 are out of range below.
    ASSERT_EQ(ed.Aggiungi(r), 1);
    const std::vector<vantor::TPointS> atteso{{0, 0}, {30, 0}, {30, 50}, {0, 50}};
    const auto p = getPoligonoTipologia(ed, 1);
    // A fatal assertion, since the loop would otherwise index atteso past its end if p were
    // longer.
    ASSERT_EQ(p.size(), atteso.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
        EXPECT_EQ(p[i].X, atteso[i].X);
        EXPECT_EQ(p[i].Y, atteso[i].Y);
    }
    EXPECT_THROW(getPoligonoTipologia(ed, 2), vantor::ERangeError);
    EXPECT_THROW(getPoligonoTipologia(ed, 0), vantor::ERangeError);
}
