// The outcome tree of the beam-line editor naming the section of a span's
// given bars that fails, as the span's checked record keeps it: the first
// span of two equal 500 cm spans, 30 x 50, 4 D16 at the bottom, 2 D16 at
// the top and 3 D16 more over the middle support curtailed 100 cm from it.
// The curtailed end fails with the moment shifted by a1 (0.7843 at x =
// 400, the span's start support the left one); the same span drawn
// backwards names it 100 cm from its left support. Figures:
// tests/checks/riferimenti/sezioni_barre_campata.py.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "checks/members/UVerificaCampataCA.h"
#include "drawings/editor/USchemaManipolazione.h"
#include "drawings/editor/UVerificheManipolazione.h"

using namespace drawings;

namespace {

// The span checked with its bars bar by bar (q = 50 daN/cm on both spans,
// on this one, on the other one; nine sections every 62.5 cm).
std::unique_ptr<checkdata::TCampata> CampataBarreInterrotte()
{
    checks::TDatiCampataCA in;
    in.Materiali.fcd = 0.85 * 250 / 1.5;
    in.Materiali.fyd = 4500 / 1.15;
    in.Luce = 500;
    in.AppoggioInizio = in.AppoggioFine = 30;
    const double q = 50, L = 500;
    for (int i = 0; i < 9; ++i) {
        const double x = 62.5 * i;
        in.Ascisse.push_back(float(x));
        checkdata::TListaCarichiSezione l;
        l.push_back({0, float(3 * q * L / 8 * x - q * x * x / 2), 0, 0, float(3 * q * L / 8 - q * x), 0, 0, 0});
        l.push_back({0, float(7 * q * L / 16 * x - q * x * x / 2), 0, 0, float(7 * q * L / 16 - q * x), 0, 0, 0});
        l.push_back({0, float(-q * L / 16 * x), 0, 0, float(-q * L / 16), 0, 0, 0});
        in.Carichi.push_back(l);
        in.FerriSezioni.push_back({4, i >= 7 ? 5 : 2});
    }
    in.Inferiori = {4, 16};
    in.Superiori = {2, 16};
    in.Barre = {{false, 4, 16, 0, 500, true, true}, {true, 2, 16, 0, 500, true, true},
                {true, 3, 16, 400, 500, false, true}};
    auto c = std::make_unique<checkdata::TCampata>();
    checks::TEsitoCampataCA out;
    checks::VerificaCampataCA(in, *c, out);
    return c;
}

std::vector<std::string> Testi(const std::vector<TVoceEsiti>& voci)
{
    std::vector<std::string> t;
    for (const auto& v : voci)
        t.push_back(v.Testo);
    return t;
}

} // namespace

TEST(EditorBarreDate, LAlberoNominaLaSezioneCheNonVerifica)
{
    const auto c = CampataBarreInterrotte();
    TVetTraVer v(2);
    // One passing section of the overlay: the span fails by its bars alone.
    v[1].Sez.push_back({});
    v[1].Sez[0].Slu_Fl_s = 1.2f, v[1].Sez[0].Slu_Tg_s = 1.5f;
    SezioneBarreDaRecord(*c, false, v[1]);
    EXPECT_EQ(v[1].SezioneBarre, "x = 400.0 cm (fine di una barra interrotta)");
    EXPECT_NEAR(v[1].CoeffSezioneBarre, 0.7843, 0.003 * 0.7843);
    const auto r = AlberoEsiti(v);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].Didascalia, "Campata 1 - Ko");
    EXPECT_FALSE(r[0].Esito);
    EXPECT_EQ(r[0].SezioniNonVerificate, (std::vector<std::string>{"x = 400.0 cm (fine di una barra interrotta)"}));
    ASSERT_EQ(Testi(r[0].Voci), (std::vector<std::string>{"Flessione"}));
    const auto& f = r[0].Voci[0].Figli;
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].Testo, "x = 400.0 cm (fine di una barra interrotta): S = 0.784");
    EXPECT_EQ(f[0].Tag, 1);
    // Picked, it shows the moments there: hogging -8839.84 daNm against
    // 6932.79 of the two bars through, sagging 7531.25 against 13519.79.
    EXPECT_NE(f[0].Messaggio.find("M- = -8839.84 daNm (MRd -69"), std::string::npos) << f[0].Messaggio;
    EXPECT_NE(f[0].Messaggio.find("M+ = 7531.25 daNm (MRd 135"), std::string::npos) << f[0].Messaggio;
    EXPECT_NE(f[0].Messaggio.find("V = 10625 daN"), std::string::npos) << f[0].Messaggio;
    EXPECT_TRUE(r[0].SezioneGovernante.Testo.empty());

    // Drawn backwards: from the left support as drawn.
    SezioneBarreDaRecord(*c, true, v[1]);
    EXPECT_EQ(v[1].SezioneBarre, "x = 100.0 cm (fine di una barra interrotta)");

    // A record without given bars checked so: nothing named, the span passes.
    SezioneBarreDaRecord(checkdata::TCampata{}, false, v[1]);
    EXPECT_TRUE(v[1].SezioneBarre.empty());
    const auto ok = AlberoEsiti(v);
    EXPECT_EQ(ok[0].Didascalia, "Campata 1 - Ok");
    EXPECT_TRUE(ok[0].Voci.empty());
}

TEST(EditorBarreDate, UnaCampataVerificataNominaLaSezioneGovernante)
{
    TVetTraVer v(2);
    v[1].Sez.push_back({});
    v[1].Sez[0].Slu_Fl_s = 1.2f, v[1].Sez[0].Slu_Tg_s = 1.5f;
    v[1].SezioneBarre = "x = 250.0 cm (mezzeria)";
    v[1].MessaggioSezioneBarre = "Sezione a x = 250.0 cm (mezzeria): M+ = 1.00 daNm (MRd 2.00 daNm)";
    v[1].CoeffSezioneBarre = 1.5f;
    const auto r = AlberoEsiti(v);
    EXPECT_EQ(r[0].Didascalia, "Campata 1 - Ok");
    EXPECT_TRUE(r[0].Voci.empty());
    EXPECT_EQ(r[0].SezioneGovernante.Testo, "Sezione governante barre: x = 250.0 cm (mezzeria): S = 1.500");
    EXPECT_EQ(r[0].SezioneGovernante.Messaggio, v[1].MessaggioSezioneBarre);
    EXPECT_EQ(r[0].SezioneGovernante.Tag, 1);
}
