// The live checks of the beam-line rebar editor on beam line 1 of the
// example building after its checks: the span checker of the check run on
// the bars as edited. Deleting the bottom bars that cross the middle of
// span 1 fails that section (overlay red, tree "Ko"); putting the designed
// bars back gives the outcomes of the opening again; the middle section's
// resisting moment by hand from its bars: 
// tests/drawings/editor/riferimenti/editor_verifiche.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "drawings/EsempioDisegni.h"
#include "drawings/editor/UManipolazioneTravate.h"
#include "drawings/editor/UVerificheManipolazione.h"

using namespace drawings;
namespace fs = std::filesystem;
using checkdata::TFerroTravata;

namespace editor_verifiche_prova {

namespace {

std::string ByteVer(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The files a restore writes, put back when the test ends.
struct TFileConservatiVer {
    std::vector<std::pair<fs::path, std::optional<std::string>>> file;
    explicit TFileConservatiVer(const fs::path& b)
    {
        for (const char* s : {".Campate", ".Campate2", ".FerriTelaioMOD", ".TimbroVerifiche"}) {
            const fs::path p = b.string() + s;
            file.emplace_back(p, fs::exists(p) ? std::optional<std::string>(ByteVer(p)) : std::nullopt);
        }
    }
    ~TFileConservatiVer()
    {
        checkdata::TCampata::FileChiudi();
        for (const auto& [p, b] : file) {
            std::error_code ec;
            if (!b)
                fs::remove(p, ec);
            else
                std::ofstream(p, std::ios::binary) << *b;
        }
    }
};

// The check section that is entry e (0 start, 1 middle, 2 end) of the span
// record's sections.
const TSezVer& SezRec(const TVetCampVer& cv, int e)
{
    static const TSezVer vuota{};
    const TSezVer* z = SezioneDelRecord(cv, e);
    EXPECT_NE(z, nullptr) << "sezione " << e << " del record";
    return z ? *z : vuota;
}

bool Inferiore(const TFerroTravata& f)
{
    return f.TipoFerro == checkdata::TF_DirittoInf || f.TipoFerro == checkdata::TF_MonconeInfSx ||
           f.TipoFerro == checkdata::TF_MonconeInfDx;
}

std::vector<std::vector<float>> Coefficienti(const TVetTraVer& v)
{
    std::vector<std::vector<float>> c;
    for (const auto& cv : v) {
        c.emplace_back();
        for (const auto& s : cv.Sez)
            c.back().push_back(s.Slu_Fl_s);
    }
    return c;
}

} // namespace

// The record's stored bending ratio of entry e (start, middle, end).
float CoeffRegistrato(const checkdata::TCampata& c, std::size_t e)
{
    float v = 0;
    const auto pf = c.Mat_CA.PreFle(0);
    std::memcpy(&v, pf.data() + checkdata::TCampataPreFleSLU::ValResSezTrave + 140 * e + 24, sizeof v);
    return v;
}

// The resisting moment of the check run's record (daN·cm) is the overlay's
// in daN·m: 795640 daN·cm = 7956.4 daN·m.
TEST(EditorVerificheLive, UnitaDelMomentoResistente)
{
    EXPECT_FLOAT_EQ(MomentoOverlayDaRecord(795640.0f), 7956.4f);
}

TEST(EditorVerificheLive, FlessioneSegueLaCancellazioneEIlRipristino)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    TFileConservatiVer conservati(e.Base);
    TArrayFerriTelai ferri;
    TSessioneManipolazioneTravata s(e.Modello, ferri);
    AttivaVerificheTravataManipolazione(s);
    s.Apri(0);
    const auto prima = Coefficienti(s.CampateVerifica);
    // Unedited: the ratios the check run stored, section by section.
    ASSERT_EQ(s.CampateVerifica.size(), s.CampateTravata().size() + 1);
    for (std::size_t k = 1; k < s.CampateVerifica.size(); ++k) {
        ASSERT_GT(s.CampateVerifica[k].Sez.size(), 3u) << k;
        for (std::size_t j = 0; j < 3; ++j) {
            const float atteso = CoeffRegistrato(s.CampateTravata()[k - 1], j);
            EXPECT_NEAR(SezRec(s.CampateVerifica[k], static_cast<int>(j)).Slu_Fl_s, atteso, 1e-3 * atteso)
                << k << " " << j;
        }
        for (const auto& z : s.CampateVerifica[k].Sez)
            EXPECT_TRUE(z.Esito) << k;
    }
    // Mid-span of span 1, 30 x 50 with 4Ø14 on each face at 4.5 from the
    // faces, N = -13077 daN: MRd by the stress block.
    const TSezVer mezzo = SezRec(s.CampateVerifica[1], 1);
    EXPECT_NEAR(mezzo.MomResInf, 7600.22, 0.01 * 7600.22);
    const float xm = mezzo.Pt.X;
    // The bottom bar through the middle down to 2Ø14: MRd falls as by hand,
    // the section still passes.
    int inf = -1;
    for (std::size_t k = 0; k < s.Ferri.size() && inf < 0; ++k)
        if (s.Ferri[k].TipoFerro == checkdata::TF_DirittoInf && s.Ferri[k].Vertici[1].x <= xm &&
            s.Ferri[k].Vertici[s.Ferri[k].Nv].x >= xm)
            inf = static_cast<int>(k);
    ASSERT_GE(inf, 0);
    ASSERT_EQ(s.Ferri[static_cast<std::size_t>(inf)].Num, 4);
    ASSERT_TRUE(s.AggiornaNumeroDiametro(inf, 2, 14).Eseguita);
    EXPECT_NEAR(SezRec(s.CampateVerifica[1], 1).MomResInf, 2625.67, 0.01 * 2625.67);
    EXPECT_TRUE(SezRec(s.CampateVerifica[1], 1).Esito);

    // Every bottom bar through the middle deleted: the section fails, red
    // in the tree.
    for (std::size_t k = s.Ferri.size(); k-- > 0;) {
        const auto& f = s.Ferri[k];
        if (Inferiore(f) && f.Nv >= 2 && f.Vertici[1].x <= xm && f.Vertici[f.Nv].x >= xm) {
            ASSERT_TRUE(s.EliminaFerro(static_cast<int>(k)).Eseguita);
        }
    }
    EXPECT_FALSE(SezRec(s.CampateVerifica[1], 1).Esito);
    const auto albero = AlberoEsiti(s.CampateVerifica);
    ASSERT_FALSE(albero.empty());
    EXPECT_EQ(albero[0].Didascalia, "Campata 1 - Ko");
    const std::string nomeMezzo =
        "Sez. " + std::to_string(&SezRec(s.CampateVerifica[1], 1) - s.CampateVerifica[1].Sez.data() + 1);
    EXPECT_NE(std::find(albero[0].SezioniNonVerificate.begin(), albero[0].SezioniNonVerificate.end(), nomeMezzo),
              albero[0].SezioniNonVerificate.end());
    const auto schema = DisegnaTravataManipolazione(s.Dati, s.MetodoVerifica(), s.CampateTravata(), s.CampateVerifica,
                                                    s.BaseYSchema, {}, s.VerificheSle(), TVisteSchema{});
    bool rosso = false;
    for (const auto& p : schema)
        rosso = rosso || (p.tipo == TPrimitivaSchema::Tipo::Cerchio && p.Colore == colori_schema::Rosso &&
                          std::fabs(p.Punti[0].X - xm) < 1e-3);
    EXPECT_TRUE(rosso);

    // "Ripristina Travata": the designed bars check as at the opening.
    RipristinaTravata(e.Modello, ferri, 0);
    TSessioneManipolazioneTravata r(e.Modello, ferri);
    AttivaVerificheTravataManipolazione(r);
    r.Apri(0);
    EXPECT_EQ(Coefficienti(r.CampateVerifica), prima);
}

// The stirrup holders: the designed line holds its stirrups' corners
// through every span (a diameter that runs, as many bars as the legs,
// through every check abscissa); the top bars through the middle of span 1
// deleted, only the stubs at the supports are left on top and the span
// fails with "Reggistaffe sup insufficenti" in the tree.
TEST(EditorVerificheLive, ReggistaffeDellaCampata)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    TFileConservatiVer conservati(e.Base);
    TArrayFerriTelai ferri;
    TSessioneManipolazioneTravata s(e.Modello, ferri);
    AttivaVerificheTravataManipolazione(s);
    s.Apri(0);
    for (std::size_t k = 1; k < s.CampateVerifica.size(); ++k) {
        const auto& cv = s.CampateVerifica[k];
        ASSERT_FALSE(cv.Sez.empty()) << k;
        EXPECT_EQ(cv.NuRegSupNec, 2) << k; // two-leg stirrups
        EXPECT_EQ(cv.NuRegInfNec, 2) << k;
        EXPECT_GT(cv.FiRegSup, 0) << k;
        EXPECT_GT(cv.FiRegInf, 0) << k;
        EXPECT_TRUE(cv.Avvisi.empty()) << k;
    }
    // Span 1: 4Ø14 at the bottom through the middle.
    EXPECT_EQ(s.CampateVerifica[1].FiRegInf, 14);
    for (const auto& r : AlberoEsiti(s.CampateVerifica))
        EXPECT_EQ(r.Didascalia, "Campata " + std::to_string(r.Campata) + " - Ok");

    const float xm = SezRec(s.CampateVerifica[1], 1).Pt.X;
    for (std::size_t k = s.Ferri.size(); k-- > 0;) {
        const auto& f = s.Ferri[k];
        const bool sup = f.TipoFerro == checkdata::TF_DirittoSup || f.TipoFerro == checkdata::TF_MonconeSupSx ||
                         f.TipoFerro == checkdata::TF_MonconeSupDx;
        if (sup && f.Nv >= 2 && std::min(f.Vertici[1].x, f.Vertici[f.Nv].x) <= xm &&
            std::max(f.Vertici[1].x, f.Vertici[f.Nv].x) >= xm) {
            ASSERT_TRUE(s.EliminaFerro(static_cast<int>(k)).Eseguita);
        }
    }
    const auto& cv = s.CampateVerifica[1];
    EXPECT_EQ(cv.FiRegSup, 0);
    EXPECT_EQ(cv.FiRegInf, 14);
    EXPECT_EQ(cv.Avvisi, std::vector<std::string>{"Reggistaffe sup insufficenti"});
    const auto albero = AlberoEsiti(s.CampateVerifica);
    ASSERT_FALSE(albero.empty());
    EXPECT_EQ(albero[0].Didascalia, "Campata 1 - Ko");
    ASSERT_FALSE(albero[0].SezioniNonVerificate.empty());
    EXPECT_EQ(albero[0].SezioniNonVerificate[0], "Reggistaffe sup insufficenti");
}

// The live checks show every section the span checker checks, not the
// three its record keeps: for an unedited straight span the nine evenly
// spaced from face to face, each with the checker's bending ratio, its
// governing axial force and its bars. Span 1 of line 1 (faces at 25 and
// 475, 4Ø14 on each face throughout, N = -13077 daN): the resisting moment
// of section 2 (81.25, hogging, not one of the record's) by hand with the
// stress block, 7600.22 daN·m (riferimenti/editor_verifiche.py).
TEST(EditorVerificheLive, NoveSezioniDiVerificaDellaCampata)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    TFileConservatiVer conservati(e.Base);
    TArrayFerriTelai ferri;
    TSessioneManipolazioneTravata s(e.Modello, ferri);
    AttivaVerificheTravataManipolazione(s);
    s.Apri(0);
    const auto& cv = s.CampateVerifica[1];
    ASSERT_EQ(cv.Sez.size(), 9u);
    for (std::size_t j = 0; j < 9; ++j) {
        const auto& z = cv.Sez[j];
        EXPECT_NEAR(z.Pt.X, 25 + 56.25 * j, 1e-3) << j;
        EXPECT_EQ(z.SezRecord, j == 0 ? 0 : j == 4 ? 1 : j == 8 ? 2 : -1) << j;
        EXPECT_EQ(z.NInf, 4) << j;
        EXPECT_EQ(z.NSup, 4) << j;
        EXPECT_FLOAT_EQ(z.DiamInf, 14) << j;
        EXPECT_NEAR(z.NEd, -13077, 1) << j;
        // The ratio is the resisting over the acting moment (daN·m and
        // daN·cm): MRd / |MEd|.
        const float med = std::fabs(z.MEd) / 100;
        // The governing moment lies within the section's envelope.
        EXPECT_LE(z.InvSlu[0][5], z.MEd) << j;
        EXPECT_GE(z.InvSlu[1][5], z.MEd) << j;
        const float mrd = std::max(z.MomResInf, z.MomResSup);
        EXPECT_NEAR(z.Slu_Fl_s, mrd / med, 1e-3 * z.Slu_Fl_s) << j;
        EXPECT_TRUE(z.Esito) << j;
    }
    EXPECT_NEAR(cv.Sez[1].MomResSup, 7600.22, 0.01 * 7600.22);
    EXPECT_LT(cv.Sez[1].InvSlu[0][5], 0);
    // Symmetric about mid-span.
    EXPECT_NEAR(cv.Sez[1].Slu_Fl_s, cv.Sez[7].Slu_Fl_s, 1e-4 * cv.Sez[1].Slu_Fl_s);
}

// The flanges' and the web's holders, on span 1 of line 1 with bars added
// along it: a top flange 2Ø16 through the span holds both flanges
// (FiRegInt 16); a bottom flange of another diameter, 2Ø14, disagrees and
// fails the span with its message; a flange bar that stops half way holds
// nothing; web bars 2Ø12 through the span give FiPar 12.
TEST(EditorVerificheLive, ReggistaffeDelleAliEDelleBarreDiParete)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    TFileConservatiVer conservati(e.Base);
    TArrayFerriTelai ferri;
    TSessioneManipolazioneTravata s(e.Modello, ferri);
    AttivaVerificheTravataManipolazione(s);
    s.Apri(0);
    const TVetCampVer base = s.CampateVerifica[1];
    ASSERT_FALSE(base.Sez.empty());
    EXPECT_EQ(base.FiRegInt, 0);
    EXPECT_EQ(base.FiPar, 0);
    float x0 = base.Sez.front().Pt.X, x1 = x0, y = base.Sez.front().Pt.Y;
    for (const auto& z : base.Sez) {
        x0 = std::min(x0, z.Pt.X);
        x1 = std::max(x1, z.Pt.X);
    }
    auto barra = [&](uint8_t tipo, int fi, float da, float a, float quota) {
        TFerroTravata f;
        f.TipoFerro = tipo;
        f.Num = 2;
        f.fi = static_cast<uint8_t>(fi);
        f.Nv = 2;
        f.Vertici[1] = {da, y + quota};
        f.Vertici[2] = {a, y + quota};
        return f;
    };
    struct TCaso {
        const char* nome;
        std::vector<TFerroTravata> aggiunti;
        uint8_t FiRegInt, FiPar;
        std::vector<std::string> avvisi;
    };
    const float meta = (x0 + x1) / 2;
    const std::vector<TCaso> casi = {
        {"ala superiore 2Ø16", {barra(checkdata::TF_DirittoAlaSup, 16, x0 - 20, x1 + 20, 40)}, 16, 0, {}},
        {"ala inferiore 2Ø14 da sola", {barra(checkdata::TF_DirittoAlaInf, 14, x0 - 20, x1 + 20, 5)}, 14, 0, {}},
        {"ali diverse",
         {barra(checkdata::TF_DirittoAlaSup, 16, x0 - 20, x1 + 20, 40),
          barra(checkdata::TF_DirittoAlaInf, 14, x0 - 20, x1 + 20, 5)},
         0, 0, {"Reggistaffe ala inf(Ø14) e sup(Ø16) diversi"}},
        {"ala superiore a metà campata", {barra(checkdata::TF_DirittoAlaSup, 16, x0 - 20, meta, 40)}, 0, 0, {}},
        {"barre di parete 2Ø12",
         {barra(checkdata::TF_FerroDiPareteAnima_Inf, 12, x0 - 20, x1 + 20, 20),
          barra(checkdata::TF_FerroDiPareteAnima_Sup, 10, x0 - 20, meta, 30)},
         0, 12, {}},
    };
    for (const auto& c : casi) {
        auto f = s.Ferri;
        f.insert(f.end(), c.aggiunti.begin(), c.aggiunti.end());
        TVetCampVer cv = base;
        cv.Avvisi.clear();
        cv.FiRegInt = cv.FiPar = 0;
        ReggistaffeCampata(s.Dati, f, 1, 2, cv);
        EXPECT_EQ(cv.FiRegInt, c.FiRegInt) << c.nome;
        EXPECT_EQ(cv.FiPar, c.FiPar) << c.nome;
        EXPECT_EQ(cv.Avvisi, c.avvisi) << c.nome;
        // The faces' holders are those of the line as designed.
        EXPECT_EQ(cv.FiRegSup, base.FiRegSup) << c.nome;
        EXPECT_EQ(cv.FiRegInf, base.FiRegInf) << c.nome;
    }
}

// Every designed beam line of the examples holds its stirrups: no span of
// theirs is failed for want of stirrup holders.
TEST(EditorVerificheLive, ReggistaffeDelleTravateDegliEsempi)
{
    for (const char* nome : {"esempio.mvq", "esempio_pareti.mvq", "esempio_muratura.mvq"}) {
        auto& e = esempio_disegni::EsempioCalcolato(nome);
        checkdata::ImpostaNomeFileTmp(e.Base);
        TFileConservatiVer conservati(e.Base);
        checkdata::TTravata::FileApri(false);
        const int nt = static_cast<int>(checkdata::TTravata::FileSize());
        checkdata::TTravata::FileChiudi();
        int campate = 0;
        for (int k = 0; k < nt; ++k) {
            TArrayFerriTelai ferri;
            TSessioneManipolazioneTravata s(e.Modello, ferri);
            AttivaVerificheTravataManipolazione(s);
            s.Apri(k);
            for (std::size_t c = 1; c < s.CampateVerifica.size(); ++c) {
                const auto& cv = s.CampateVerifica[c];
                if (cv.Sez.empty())
                    continue;
                ++campate;
                EXPECT_TRUE(cv.Avvisi.empty()) << nome << " travata " << k << " campata " << c << ": "
                                               << (cv.Avvisi.empty() ? "" : cv.Avvisi[0]);
                EXPECT_GE(cv.NuRegSupNec, 2);
            }
        }
        if (nt > 0) {
            EXPECT_GT(campate, 0) << nome;
        }
    }
}

} // namespace editor_verifiche_prova

namespace editor_verifiche_prova {

// Sections at bar ends and at stirrup-block ends, span 1 of line 1 (base
// sections at 25 + 56.25 j; blocks A 25–137.5, B –362.5, C –475): the
// designed bars end outside the span (the anchorages cut off), the block
// ends fall on base sections 137.5 and 362.5, which mark the change; no
// section is added. A bottom bar 2Ø14 from 150 to 300 adds the sections
// at its ends, in block B, checked by the span checker at those abscissae
// with the bars they cut: 6Ø14 at the bottom (4 + 2), 4Ø14 on top, the
// moment sagging: MRd 12 923.64 daN·m by the stress block
// (riferimenti/editor_verifiche.py); the base sections outside the bar keep
// 4Ø14 and 7 961.94.
TEST(EditorVerificheLive, SezioniAiCapiDeiFerriEAiCambiDiBlocco)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    TFileConservatiVer conservati(e.Base);
    TArrayFerriTelai ferri;
    TSessioneManipolazioneTravata s(e.Modello, ferri);
    AttivaVerificheTravataManipolazione(s);
    s.Apri(0);
    {
        const auto& cv = s.CampateVerifica[1];
        ASSERT_EQ(cv.Sez.size(), 9u);
        ASSERT_EQ(cv.Blocchi.size(), 3u);
        for (std::size_t j = 0; j < 9; ++j) {
            const auto& z = cv.Sez[j];
            EXPECT_TRUE(z.SezOrig) << j;
            EXPECT_EQ(z.CambioBlocco, j == 2 || j == 6) << j;
            EXPECT_EQ(z.NumBlocco, j <= 2 ? 0 : j <= 6 ? 1 : 2) << j;
            EXPECT_EQ(z.VetFerInf[14], 4) << j;
            EXPECT_EQ(z.VetFerSup[14], 4) << j;
            int altri = 0;
            for (int d = 0; d <= 60; ++d)
                altri += (d != 14 ? z.VetFerInf[d] + z.VetFerSup[d] : 0) + z.VetFerPar[d] + z.VetFerAlaSup[d] +
                         z.VetFerAlaInf[d];
            EXPECT_EQ(altri, 0) << j;
        }
    }
    const float x0 = s.Dati.PuntoAppoggio[1].X;
    const auto in = s.Dati.LineaIntradosso[1];
    std::string msg;
    const auto f =
        s.FerroSuBinario(TFUManipolazioneTravateCA_OP::intro_inf, {x0 + 200, in.s.Y + 10}, x0 + 150, x0 + 300, 2, 14, msg);
    ASSERT_TRUE(f) << msg;
    ASSERT_TRUE(s.InserisciFerro(*f).Eseguita);
    const auto& cv = s.CampateVerifica[1];
    ASSERT_EQ(cv.Sez.size(), 11u);
    int aggiunte = 0;
    for (const auto& z : cv.Sez) {
        const bool dentro = z.Pt.X >= x0 + 150 - 1e-3f && z.Pt.X <= x0 + 300 + 1e-3f;
        EXPECT_EQ(z.VetFerInf[14], dentro ? 6 : 4) << z.Pt.X;
        EXPECT_EQ(z.VetFerSup[14], 4) << z.Pt.X;
        EXPECT_TRUE(z.Esito) << z.Pt.X;
        if (z.SezOrig)
            continue;
        ++aggiunte;
        EXPECT_TRUE(std::fabs(z.Pt.X - (x0 + 150)) < 1e-3f || std::fabs(z.Pt.X - (x0 + 300)) < 1e-3f) << z.Pt.X;
        EXPECT_EQ(z.NumBlocco, 1) << z.Pt.X;
        EXPECT_FALSE(z.CambioBlocco) << z.Pt.X;
        EXPECT_EQ(z.NInf, 6) << z.Pt.X;
        EXPECT_EQ(z.NSup, 4) << z.Pt.X;
        EXPECT_GT(z.MEd, 0) << z.Pt.X;
        EXPECT_GE(z.InvSlu[1][5], z.MEd) << z.Pt.X;
        EXPECT_NEAR(z.MomResInf, 12564.81, 0.01 * 12564.81) << z.Pt.X;
        EXPECT_NEAR(z.Slu_Fl_s, z.MomResInf / (z.MEd / 100), 1e-3 * z.Slu_Fl_s) << z.Pt.X;
        EXPECT_EQ(z.SezRecord, -1);
    }
    EXPECT_EQ(aggiunte, 2);
    // Outside the added bar the sagging base sections keep 4Ø14.
    EXPECT_NEAR(cv.Sez[2].MomResInf, 7600.22, 0.01 * 7600.22);
    // In ascending abscissa.
    for (std::size_t j = 1; j < cv.Sez.size(); ++j)
        EXPECT_LT(cv.Sez[j - 1].Pt.X, cv.Sez[j].Pt.X);
}

// The bar without its anchorages: 30 cut from the start along a bar whose
// first leg is a 20 cm vertical hook (it goes whole, the 10 left off the
// next leg), 15 from the end of a straight leg; a hairpin keeps its hook
// and loses 30 along it. Points by hand.
TEST(EditorVerificheLive, FerroSenzaAncoraggi)
{
    TFerroTravata f;
    f.Nv = 3;
    f.Vertici[1] = {0, 20};
    f.Vertici[2] = {0, 0};
    f.Vertici[3] = {200, 0};
    f.AncIni = 30;
    f.AncFin = 15;
    f.TipoFerro = checkdata::TF_DirittoInf;
    const auto g = FerroSenzaAncoraggi(f);
    ASSERT_EQ(g.Nv, 2);
    EXPECT_NEAR(g.Vertici[1].x, 10, 1e-4);
    EXPECT_NEAR(g.Vertici[1].y, 0, 1e-4);
    EXPECT_NEAR(g.Vertici[2].x, 185, 1e-4);
    f.Vertici[1] = {0, 50};
    f.TipoFerro = checkdata::TF_Mollettone;
    const auto m = FerroSenzaAncoraggi(f);
    ASSERT_EQ(m.Nv, 3);
    EXPECT_NEAR(m.Vertici[1].x, 0, 1e-4);
    EXPECT_NEAR(m.Vertici[1].y, 20, 1e-4);
    EXPECT_NEAR(m.Vertici[3].x, 185, 1e-4);
}

// The service checks at every check section of span 1 of line 1, the
// added ones too: a bottom 2Ø14 added from 150 to 300, the section at its
// start (6Ø14 at the bottom) and the base section just past its end (4Ø14)
// with the stresses of their own moments (riferimenti/editor_verifiche.py,
// cracked section, n = 15); the section's envelopes as checked.
TEST(EditorVerificheLive, EsercizioInOgniSezioneEAlleSezioniAggiunte)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    TFileConservatiVer conservati(e.Base);
    TArrayFerriTelai ferri;
    TSessioneManipolazioneTravata s(e.Modello, ferri);
    AttivaVerificheTravataManipolazione(s);
    s.Apri(0);
    for (const auto& z : s.CampateVerifica[1].Sez) {
        EXPECT_TRUE(z.Sle) << z.Pt.X;
        EXPECT_GT(z.Sle_Q.St_s, 1) << z.Pt.X;
    }
    const float x0 = s.Dati.PuntoAppoggio[1].X;
    const auto in = s.Dati.LineaIntradosso[1];
    std::string msg;
    const auto f =
        s.FerroSuBinario(TFUManipolazioneTravateCA_OP::intro_inf, {x0 + 200, in.s.Y + 10}, x0 + 150, x0 + 300, 2, 14, msg);
    ASSERT_TRUE(f) << msg;
    ASSERT_TRUE(s.InserisciFerro(*f).Eseguita);
    const auto& cv = s.CampateVerifica[1];
    ASSERT_EQ(cv.Sez.size(), 11u);
    const TSezVer* a150 = nullptr;
    const TSezVer* b306 = nullptr;
    for (const auto& z : cv.Sez) {
        EXPECT_TRUE(z.Sle) << z.Pt.X;
        // Permanent loads only: one moment per service envelope.
        EXPECT_FLOAT_EQ(z.InvSleq[0][5], z.Sle_Q.M) << z.Pt.X;
        EXPECT_FLOAT_EQ(z.InvSleq[1][5], z.Sle_Q.M) << z.Pt.X;
        EXPECT_FLOAT_EQ(z.InvSler[1][5], z.Sle_R.M) << z.Pt.X;
        EXPECT_LE(z.InvSlu[0][5], z.MEd) << z.Pt.X;
        EXPECT_GE(z.InvSlu[1][5], z.MEd) << z.Pt.X;
        EXPECT_LE(z.InvSlu[0][6], z.InvSlu[1][6]) << z.Pt.X;
        if (std::fabs(z.Pt.X - (x0 + 150)) < 1e-3f)
            a150 = &z;
        if (std::fabs(z.Pt.X - (x0 + 306.25f)) < 1e-3f)
            b306 = &z;
    }
    ASSERT_TRUE(a150 && b306);
    EXPECT_FALSE(a150->SezOrig);
    EXPECT_NEAR(a150->Sle_Q.M, 20313.0, 0.5);
    EXPECT_NEAR(a150->Sle_Q.SigmaS, 54.092, 1e-3 * 54.092);
    EXPECT_NEAR(a150->Sle_Q.SigmaC, 1.7427, 1e-3 * 1.7427);
    EXPECT_NEAR(a150->Sle_Q.St_s, 64.555, 1e-3 * 64.555);
    EXPECT_NEAR(a150->Sle_R.St_s, 66.553, 1e-3 * 66.553);
    EXPECT_TRUE(b306->SezOrig);
    EXPECT_NEAR(b306->Sle_Q.M, 33130.0, 0.5);
    EXPECT_NEAR(b306->Sle_Q.SigmaS, 130.374, 1e-3 * 130.374);
    EXPECT_NEAR(b306->Sle_Q.SigmaC, 3.2698, 1e-3 * 3.2698);
    // The shear envelope is antisymmetric about mid-span.
    EXPECT_NEAR(cv.Sez.front().InvSlu[1][6], -cv.Sez.back().InvSlu[0][6], 1e-3 * cv.Sez.front().InvSlu[1][6]);
    EXPECT_GT(cv.Sez.front().InvSlu[1][6], 0);
}

// A span of two pieces meeting at a node of the line without a column,
// the second rising 100 over 400 (riferimenti/editor_campata_spezzata.py):
// its check abscissae laid along the pieces as they rise, the bend between
// them, and no section added inside it.
namespace {
TDatiTravata CampataSpezzataVer()
{
    TDatiTravata t;
    DimensionaDatiTravata(t, 2);
    t.NumTratti = 2;
    t.PuntoAppoggio[1] = {0, 300};
    t.PuntoAppoggio[2] = {400, 300};
    t.PuntoAppoggio[3] = {800, 400};
    for (int i = 1; i <= 2; ++i) {
        t.CampataTratto[i] = 1;
        t.AltezzeTratto[i] = {50, 50, 50};
    }
    return t;
}
} // namespace

TEST(EditorVerificheLive, CampataSpezzataAsseEPiega)
{
    const auto t = CampataSpezzataVer();
    const auto a = AsseCampata(t, 1, 812.3106f);
    ASSERT_EQ(a.P.size(), 3u);
    EXPECT_NEAR(a.s.back(), 812.3106, 1e-3);
    EXPECT_FLOAT_EQ(a.Scala, 1);
    EXPECT_NEAR(AscissaAllaDistanza(a, false, 500), 497.0143, 1e-3);
    EXPECT_NEAR(AscissaAllaDistanza(a, true, 500), 312.3106, 1e-3);
    EXPECT_NEAR(AscissaAllaDistanza(a, false, 200), 200, 1e-3);
    EXPECT_NEAR(DistanzaAllAscissa(a, false, 497.0143f), 500, 1e-2);
    EXPECT_NEAR(DistanzaAllAscissa(a, true, 312.3106f), 500, 1e-2);
    // Kept on the span.
    EXPECT_FLOAT_EQ(AscissaAllaDistanza(a, false, 2000), 800);
    EXPECT_FLOAT_EQ(AscissaAllaDistanza(a, false, -10), 0);
    // The check's 800 cm laid on the drawing's developed length.
    const auto b = AsseCampata(t, 1, 800);
    EXPECT_NEAR(b.Scala, 1.015388, 1e-5);
    EXPECT_NEAR(AscissaAllaDistanza(b, false, 500), 504.4786, 1e-3);
    EXPECT_NEAR(DistanzaAllAscissa(b, false, 504.4786f), 500, 1e-2);

    const auto zone = ZonePiegaCampata(t, 1);
    ASSERT_EQ(zone.size(), 1u);
    const auto& z = zone[0];
    EXPECT_NEAR(z[0].X, 400, 1e-4);
    EXPECT_NEAR(z[0].Y, 300, 1e-4);
    EXPECT_NEAR(z[1].X, 400, 1e-4);
    EXPECT_NEAR(z[1].Y, 275, 1e-4);
    EXPECT_NEAR(z[2].X, 403.0776, 1e-3);
    EXPECT_NEAR(z[2].Y, 275.0, 1e-3);
    EXPECT_NEAR(z[3].X, 406.0634, 1e-3);
    EXPECT_NEAR(z[3].Y, 275.7464, 1e-3);

    // An evenly spaced section inside the bend (its abscissae 400 to
    // 406.0634) goes to the nearer edge, to the far one halfway; one on an
    // edge or outside stays.
    EXPECT_FLOAT_EQ(AscissaFuoriDallePieghe(zone, 402), 400);
    EXPECT_NEAR(AscissaFuoriDallePieghe(zone, 404), 406.0634, 1e-3);
    EXPECT_NEAR(AscissaFuoriDallePieghe(zone, (400 + z[3].X) / 2), 406.0634, 1e-3);
    EXPECT_FLOAT_EQ(AscissaFuoriDallePieghe(zone, 400), 400);
    EXPECT_FLOAT_EQ(AscissaFuoriDallePieghe(zone, z[3].X), z[3].X);
    EXPECT_FLOAT_EQ(AscissaFuoriDallePieghe(zone, 300), 300);
    EXPECT_FLOAT_EQ(AscissaFuoriDallePieghe({}, 402), 402);

    // Two pieces at one slope: no bend; a span of one piece: none.
    auto piana = t;
    piana.PuntoAppoggio[3] = {800, 300};
    EXPECT_TRUE(ZonePiegaCampata(piana, 1).empty());
    auto una = t;
    una.CampataTratto[2] = 2;
    EXPECT_TRUE(ZonePiegaCampata(una, 1).empty());
    EXPECT_EQ(AsseCampata(una, 1, 400).P.size(), 2u);

    // Bar ends: one at 401, inside the bend, adds no section; 100 and 450 do.
    TArrayFerroTravata ferri(2);
    for (auto& f : ferri) {
        f.TipoFerro = checkdata::TF_DirittoInf;
        f.Nv = 2;
        f.Num = 2;
        f.fi = 14;
    }
    ferri[0].Vertici[1] = {100, 255};
    ferri[0].Vertici[2] = {401, 255};
    ferri[1].Vertici[1] = {100, 255};
    ferri[1].Vertici[2] = {450, 270};
    std::vector<bool> cambio;
    const auto agg = AscisseSezioniAggiunte(t, ferri, 1, {20, 790}, {}, cambio, zone);
    ASSERT_EQ(agg.size(), 2u);
    EXPECT_FLOAT_EQ(agg[0], 100);
    EXPECT_FLOAT_EQ(agg[1], 450);
    // Without the bends the end at 401 adds its section.
    EXPECT_EQ(AscisseSezioniAggiunte(t, ferri, 1, {20, 790}, {}, cambio).size(), 3u);
}

// The ratio diagrams' scales after the live checks: 80 / min(max(largest
// ratio, 1), 100), a ratio of 1 drawn 80 units high (not 1 unit on a beam
// hundreds of units long). Line 1 of the example: bending ratios above 1,
// crack widths with no demand (ratio 100000: capped at 100, scale 0.8).
TEST(EditorVerificheLive, ScaleDeiDiagrammiDeiRapporti)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    TFileConservatiVer conservati(e.Base);
    TArrayFerriTelai ferri;
    TSessioneManipolazioneTravata s(e.Modello, ferri);
    AttivaVerificheTravataManipolazione(s);
    s.Apri(0);
    float fl = 0, fe = 0;
    for (const auto& cv : s.CampateVerifica)
        for (const auto& z : cv.Sez) {
            fl = std::max(fl, z.Slu_Fl_s);
            fe = std::max(fe, z.Sle_Q.Fe_s);
        }
    ASSERT_GT(fl, 1);
    EXPECT_FLOAT_EQ(s.MaxCoefSluFl, fl);
    EXPECT_FLOAT_EQ(s.Scale.ScalaCoefSluFl, 80 / std::min(fl, 100.0f));
    EXPECT_FLOAT_EQ(fe, 100000);
    EXPECT_FLOAT_EQ(s.Scale.ScalaCoefSleFe, 0.8f);
    // A line whose largest ratio is below 1 draws a ratio of 1 80 high.
    for (auto& cv : s.CampateVerifica)
        for (auto& z : cv.Sez)
            z.Slu_Fl_s = 0.5f, z.Slu_Tg_s = 0, z.Sle = false;
    ScaleCoefficientiManipolazione(s);
    EXPECT_FLOAT_EQ(s.MaxCoefSluFl, 0.5f);
    EXPECT_FLOAT_EQ(s.Scale.ScalaCoefSluFl, 80);
    EXPECT_FLOAT_EQ(s.Scale.ScalaCoefSluTg, 80);
    EXPECT_FLOAT_EQ(s.MaxCoefSleSt, 0);
    EXPECT_FLOAT_EQ(s.Scale.ScalaCoefSleSt, 80);
}

// The least clear spacing of a face's bars (riferimenti/editor_interasse_barre.py,
// EN 1992-1-1 8.2 (2), (3)): across the web inside cover and stirrups, at
// least the largest bar and 20 mm apart; bars that do not fit one row go in
// further layers, as the beam line lays them, up to three; mixed diameters,
// the largest governs every place; a lone bar has no spacing to keep; a web
// narrower than one bar inside its cover refuses any.
TEST(EditorVerificheLive, InterasseBarre)
{
    struct TCaso {
        float B, cop, st;
        std::vector<std::pair<int, int>> barre; // diameter mm, count
        float netta;                            // in one row
        int strati;
        bool ko;
    };
    const TCaso casi[] = {
        {30, 3, 8, {{20, 4}}, 48, 1, false},
        {30, 3, 8, {{20, 6}}, 20.8f, 1, false},
        {30, 3, 8, {{20, 7}}, 14, 2, false},
        {30, 3, 8, {{24, 5}}, 26, 1, false},
        {30, 3, 8, {{24, 6}}, 16, 2, false},
        {40, 4, 10, {{26, 3}, {14, 3}}, 36, 1, false},
        {40, 4, 10, {{26, 4}, {14, 4}}, 20, 2, false},
        {30, 3, 8, {{20, 18}}, -8.0f, 3, false},
        {30, 3, 8, {{20, 19}}, -8.666667f, 4, true},
        {30, 3, 8, {{24, 15}}, -9.714286f, 3, false},
        {30, 3, 8, {{24, 16}}, -10.666667f, 4, true},
        {10, 3, 8, {{20, 2}}, -16, 2, false},
        {8, 3, 8, {{20, 2}}, -36, 1048576, true},
    };
    for (const auto& c : casi) {
        TSezVer::TSezVerVetDiam v{};
        for (const auto& [d, n] : c.barre)
            v[static_cast<std::size_t>(d)] = static_cast<int16_t>(n);
        EXPECT_NEAR(InterasseNettoBarre(v, c.B, c.cop, c.st), c.netta, 1e-3f) << c.barre[0].second;
        EXPECT_EQ(checks::StratiBarreFaccia(v, c.B, c.cop, c.st), c.strati) << c.barre[0].second;
        EXPECT_EQ(InterasseBarreInsufficiente(v, c.B, c.cop, c.st), c.ko) << c.barre[0].second;
    }
    TSezVer::TSezVerVetDiam uno{};
    uno[20] = 1;
    EXPECT_FALSE(InterasseBarreInsufficiente(uno, 10, 3, 8));
    EXPECT_EQ(checks::StratiBarreFaccia(TSezVer::TSezVerVetDiam{}, 30, 3, 8), 0);
}

} // namespace editor_verifiche_prova

namespace editor_verifiche_prova {

// The rows of bars along the height of a section (riferimenti/
// editor_interasse_barre.py, EN 1992-1-1 8.2 (2)): heights in cm, bars
// within 0.5 cm one row; clear spacing 10·Δy − (φa + φb)/2 against the
// larger bar and 20 mm.
TEST(EditorVerificheLive, InterasseVerticaleBarreDiParete)
{
    using Q = std::vector<std::pair<float, uint8_t>>;
    // Two consecutive rows, the clear spacing between them (mm) and whether
    // it is too small.
    const struct {
        float ya;
        uint8_t fa;
        float yb;
        uint8_t fb;
        float netta;
        bool ko;
    } coppie[] = {
        {4, 20, 20, 12, 144, false},   {20, 12, 36, 12, 148, false}, {36, 12, 52, 20, 144, false},
        {4, 20, 7.5f, 12, 19, true},   {4, 20, 7.7f, 12, 21, false}, {4, 26, 8.6f, 12, 27, false},
        {4, 26, 8.4f, 12, 25, true},
    };
    for (const auto& c : coppie) {
        EXPECT_NEAR(10 * (c.yb - c.ya) - (c.fa + c.fb) / 2.0f, c.netta, 1e-3f);
        EXPECT_EQ(InterasseVerticaleBarreInsufficiente(Q{{c.yb, c.fb}, {c.ya, c.fa}}), c.ko) << c.netta;
    }
    // A whole section: bottom Ø20 at 4, web Ø12 at 20 and 36, top Ø20 at 52.
    EXPECT_FALSE(InterasseVerticaleBarreInsufficiente(Q{{4, 20}, {20, 12}, {36, 12}, {52, 20}}));
    EXPECT_TRUE(InterasseVerticaleBarreInsufficiente(Q{{52, 20}, {7.5f, 12}, {4, 20}, {36, 12}}));
    // Bars of one row (within 0.5 cm) are the horizontal rule's.
    EXPECT_FALSE(InterasseVerticaleBarreInsufficiente(Q{{4, 20}, {4.3f, 16}, {52, 20}}));
    EXPECT_FALSE(InterasseVerticaleBarreInsufficiente(Q{}));
}

// Impossible values in the beam-line editor's bar panel (a diameter of 0 or
// below or past the list, a count in the millions): refused with the
// Italian reason, the bars and the span records as they were, nothing to
// save.
TEST(EditorVerificheLive, ValoriImpossibiliRifiutati)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    TFileConservatiVer conservati(e.Base);
    TArrayFerriTelai ferri;
    TSessioneManipolazioneTravata s(e.Modello, ferri);
    s.Apri(0);
    ASSERT_FALSE(s.Ferri.empty());
    const auto prima = s.Ferri;
    const struct {
        int num, fi;
    } casi[] = {{2, 0}, {2, -14}, {2, 1000}, {1000000, 14}, {256, 14}};
    for (const auto& c : casi) {
        const auto esito = s.AggiornaNumeroDiametro(0, c.num, c.fi);
        EXPECT_FALSE(esito.Eseguita) << c.num << " Ø" << c.fi;
        EXPECT_EQ(esito.Messaggio, "Numero di armature o diametro non ammesso") << c.num << " Ø" << c.fi;
        EXPECT_EQ(s.Ferri.size(), prima.size());
        EXPECT_EQ(s.Ferri[0].Num, prima[0].Num);
        EXPECT_EQ(s.Ferri[0].fi, prima[0].fi);
        EXPECT_FALSE(s.FlagModifiche);
        EXPECT_FALSE(s.PuoAnnullare());
    }
    auto f = s.Ferri[0];
    f.fi = 0;
    EXPECT_FALSE(s.ApplicaFerroSingolo(0, f).Eseguita);
    f = s.Ferri[0];
    f.Num = 0;
    EXPECT_FALSE(s.ApplicaFerroSingolo(0, f).Eseguita);
    EXPECT_EQ(s.Ferri[0].fi, prima[0].fi);
    EXPECT_FALSE(s.FlagModifiche);
}

} // namespace editor_verifiche_prova

namespace editor_verifiche_prova {

// A lap is one set of bars at a section within it, as the checks count
// the laid bars (the force passes from one piece to the other): the
// frame example's Piano 1 Telaio 1 laps its two top pieces of 7Ø14 in
// span 2, each in its anchorage between the ends of their developed
// stretches: the first piece ends at 925, the second starts l0 = 1.5 lbd
// before it, lbd 76.28 cm of the top bars in poor bond (fbd / 1.5 of the
// example's NTC 2018, travate/riferimenti/ancoraggi_cd_esempio.py: 762.78
// mm), so 925 - 76.28 = 848.72 and 925 - 114.42 + 76.28 = 886.86 (852.35
// and 888.68 with the Eurocodes' eta1 0.7). Each end of the lap adds a
// section, which cuts the lap's 7Ø14 on top and the 4Ø14 at the bottom and
// passes. The bottom needs no stub there: span 2's response-curve moments
// between its stations are read on the straight line between them (read
// as the larger station they asked a fifth Ø14 from 854.24, whose section
// found no top bar and failed before the lap's bars were cut).
TEST(EditorVerificheLive, SezioneNelGiuntoConUnaSerieDiBarre)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    TFileConservatiVer conservati(e.Base);
    checkdata::TTravata::FileApri(false);
    const int nt = static_cast<int>(checkdata::TTravata::FileSize());
    int k = 0;
    for (checkdata::TTravata t; k < nt; ++k) {
        t.FileRead(k);
        if (t.Piano == 1 && t.NumTel == 1)
            break;
    }
    checkdata::TTravata::FileChiudi();
    ASSERT_LT(k, nt);
    TArrayFerriTelai ferri;
    TSessioneManipolazioneTravata s(e.Modello, ferri);
    AttivaVerificheTravataManipolazione(s);
    s.Apri(k);
    // The lap's pieces and the stub, as laid.
    float fineA = -1, inizioB = -1, moncone = -1;
    for (const auto& f : s.Ferri) {
        const auto g = FerroSenzaAncoraggi(f);
        if (f.TipoFerro == checkdata::TF_DirittoSup && f.Num == 7 && g.Vertici[1].x < 1)
            fineA = g.Vertici[g.Nv].x;
        else if (f.TipoFerro == checkdata::TF_DirittoSup && f.Num == 7)
            inizioB = g.Vertici[1].x;
        else if (f.TipoFerro == checkdata::TF_MonconeInfDx)
            moncone = g.Vertici[1].x;
    }
    EXPECT_NEAR(fineA, 848.72, 0.01);
    EXPECT_NEAR(inizioB, 886.86, 0.01);
    EXPECT_EQ(moncone, -1.0f); // no bottom stub: 4Ø14 run end to end
    ASSERT_GE(s.CampateVerifica.size(), 3u);
    for (const float x : {fineA, inizioB}) {
        SCOPED_TRACE(x);
        int trovate = 0;
        for (const auto& z : s.CampateVerifica[2].Sez) {
            if (std::fabs(z.Pt.X - x) > 0.01f)
                continue;
            ++trovate;
            EXPECT_FALSE(z.SezOrig);
            EXPECT_EQ(z.VetFerSup[14], 7);
            EXPECT_EQ(z.VetFerInf[14], 4);
            EXPECT_EQ(z.NSup, 7);
            EXPECT_EQ(z.NInf, 4);
            EXPECT_TRUE(z.Esito);
            EXPECT_GT(z.Slu_Fl_s, 1);
        }
        EXPECT_EQ(trovate, 1);
    }
}

// Every check section of every beam line of the designed examples, opened
// in the editor as laid, passes: none is added where a face holds only
// anchorages and then failed.
TEST(EditorVerificheLive, OgniSezioneDelleTravateProgettateSoddisfatta)
{
    for (const char* nome : {"esempio.mvq", "esempio_pareti.mvq", "esempio_muratura.mvq", "esempio_plinti.mvq"}) {
        auto& e = esempio_disegni::EsempioCalcolato(nome);
        checkdata::ImpostaNomeFileTmp(e.Base);
        TFileConservatiVer conservati(e.Base);
        checkdata::TTravata::FileApri(false);
        const int nt = static_cast<int>(checkdata::TTravata::FileSize());
        checkdata::TTravata::FileChiudi();
        int sezioni = 0;
        for (int k = 0; k < nt; ++k) {
            TArrayFerriTelai ferri;
            TSessioneManipolazioneTravata s(e.Modello, ferri);
            AttivaVerificheTravataManipolazione(s);
            s.Apri(k);
            for (std::size_t c = 1; c < s.CampateVerifica.size(); ++c)
                for (const auto& z : s.CampateVerifica[c].Sez) {
                    ++sezioni;
                    EXPECT_TRUE(z.Esito) << nome << " travata " << k << " campata " << c << " x " << z.Pt.X
                                         << (z.SezOrig ? "" : " (aggiunta)");
                }
        }
        if (nt > 0) {
            EXPECT_GT(sezioni, 0) << nome;
        }
    }
}

} // namespace editor_verifiche_prova
