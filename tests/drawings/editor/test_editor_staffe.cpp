// The live shear, torsion and service checks of the beam-line rebar editor
// and its stirrup inspector, on the example building after its checks:
// unedited, every stirrup block and every section reads as the check run
// stored it; the end block of span 1 of beam line 1 with its spacing
// widened fails its shear (block, section and tree), and the spacing put
// back gives the outcomes of the opening again; the inspector refuses a
// spacing of 0; a block's torsion with its shear, and the service stresses
// of span 1's middle with half its bottom bars. The figures by hand:
// tests/drawings/editor/riferimenti/editor_staffe.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "checkdata/sections/UStaffatureSezione.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/bars/UFerriTravata.h"
#include "checks/members/URisultatiElementi_Staffe.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/sections/UFerriFacceCampata.h"
#include "drawings/EsempioDisegni.h"
#include "drawings/editor/UManipolazioneTravate.h"
#include "drawings/editor/USchemaManipolazione.h"
#include "drawings/editor/UVerificheManipolazione.h"
#include "platform/vantor/DxfModello.h"

using namespace drawings;
namespace fs = std::filesystem;

namespace editor_staffe_prova {

namespace {

// Span 1's length between the stirrups and the blocks given
// (riferimenti/editor_staffe_blocchi.py).
constexpr float kLuceStaffeCampata1 = 450.0f, kBloccoA = 120.0f, kBloccoC = 100.0f, kBloccoB = 230.0f;

std::string ByteSt(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The files a restore writes, put back when the test ends.
struct TFileConservatiSt {
    std::vector<std::pair<fs::path, std::optional<std::string>>> file;
    explicit TFileConservatiSt(const fs::path& b)
    {
        for (const char* s : {".Campate", ".Campate2", ".FerriTelaioMOD", ".TimbroVerifiche"}) {
            const fs::path p = b.string() + s;
            file.emplace_back(p, fs::exists(p) ? std::optional<std::string>(ByteSt(p)) : std::nullopt);
        }
    }
    ~TFileConservatiSt()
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

float ValoreSt(const uint8_t* p, std::size_t off)
{
    float v = 0;
    std::memcpy(&v, p + off, sizeof v);
    return v;
}

// The stored shear ratio of block b (0..) of the record's stirrup layout.
float CoeffTaglioRegistrato(const checkdata::TCampata& c, int b)
{
    const auto st = checkdata::TStaffature::Leggi(c.Mat_CA.Taglio(0).data() + checkdata::TCampataTaglioSLU::Staffe);
    return ValoreSt(st.Sect[static_cast<std::size_t>(b)].data(), 36);
}

// Outcomes and ratios of a line's check sections and blocks.
struct TEsitiSt {
    std::vector<std::vector<float>> Taglio, Blocchi, Sle;
    std::vector<std::vector<bool>> Esiti;
    bool operator==(const TEsitiSt&) const = default;
};
TEsitiSt Esiti(const TVetTraVer& v)
{
    TEsitiSt e;
    for (const auto& c : v) {
        e.Taglio.emplace_back();
        e.Sle.emplace_back();
        e.Esiti.emplace_back();
        e.Blocchi.emplace_back();
        for (const auto& s : c.Sez) {
            e.Taglio.back().push_back(s.Slu_Tg_s);
            for (const auto* q : {&s.Sle_R, &s.Sle_F, &s.Sle_Q})
                e.Sle.back().insert(e.Sle.back().end(), {q->De_s, q->St_s, q->Fe_s});
            e.Esiti.back().push_back(s.Esito);
        }
        for (const auto& b : c.Blocchi) {
            e.Blocchi.back().insert(e.Blocchi.back().end(), {b.CoeffTaglio, b.VRd, b.Passo});
            e.Esiti.back().push_back(b.Esito);
        }
    }
    return e;
}

// The check section that is entry e (0 start, 1 middle, 2 end) of the span
// record's sections.
const TSezVer& SezRec(const TVetCampVer& cv, int e)
{
    static const TSezVer vuota{};
    const TSezVer* z = SezioneDelRecord(cv, e);
    EXPECT_NE(z, nullptr) << "sezione " << e << " del record";
    return z ? *z : vuota;
}

} // namespace

// The stirrup blocks keep their shears in N and torques in N·mm, the
// overlay daN and daN·cm.
TEST(EditorStaffeLive, UnitaDelTaglioResistente)
{
    EXPECT_FLOAT_EQ(TaglioOverlayDaRecord(123450.0f), 12345.0f);
    EXPECT_FLOAT_EQ(TorsioneOverlayDaRecord(920200.0f), 9202.0f);
}

// The bars of every check section of two span records alike.
bool StessiFerri(const checkdata::TCampata& a, const checkdata::TCampata& b)
{
    const auto fa = checks::LeggiFerriFacceCampata(a), fb = checks::LeggiFerriFacceCampata(b);
    if (fa.size() != fb.size())
        return false;
    for (std::size_t e = 0; e < fa.size(); ++e) {
        if (fa[e].size() != fb[e].size())
            return false;
        for (std::size_t j = 0; j < fa[e].size(); ++j)
            if (fa[e][j].NumInf != fb[e][j].NumInf || fa[e][j].NumSup != fb[e][j].NumSup ||
                fa[e][j].DiamInf != fb[e][j].DiamInf || fa[e][j].DiamSup != fb[e][j].DiamSup)
                return false;
    }
    return true;
}

// Unedited, every beam line of the example: on every span whose drawn bars
// are the bars the check run laid, each stirrup block's shear ratio and
// each check section's stress and crack ratios as the run stored them in
// the span's record; and every span's drawn bars are those the run laid.
TEST(EditorStaffeLive, LineeNonModificateComeLaVerifica)
{
    using R = checkdata::TCampataSLErfq;
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    TFileConservatiSt conservati(e.Base);
    checkdata::TTravata::FileApri(false);
    const int nt = static_cast<int>(checkdata::TTravata::FileSize());
    checkdata::TTravata::FileChiudi();
    ASSERT_GT(nt, 0);
    int blocchi = 0, sezioni = 0, altre = 0, tutte = 0;
    for (int t = 0; t < nt; ++t) {
        TArrayFerriTelai ferri;
        TSessioneManipolazioneTravata s(e.Modello, ferri);
        AttivaVerificheTravataManipolazione(s);
        s.Apri(t);
        const auto posate = CampateConFerriManipolazione(s);
        for (std::size_t k = 1; k < s.CampateVerifica.size(); ++k) {
            const auto& cv = s.CampateVerifica[k];
            const auto& c = s.CampateTravata()[k - 1];
            if (cv.Sez.empty())
                continue;
            ++tutte;
            if (!StessiFerri(c, posate[k - 1])) {
                ++altre;
                continue;
            }
            const bool inversa = CampataTravata(s.Dati, static_cast<int>(k)).InvCampata;
            for (std::size_t b = 0; b < cv.Blocchi.size(); ++b) {
                const int rb = inversa ? static_cast<int>(cv.Blocchi.size() - 1 - b) : static_cast<int>(b);
                const float atteso = CoeffTaglioRegistrato(c, rb);
                EXPECT_NEAR(cv.Blocchi[b].CoeffTaglio, atteso, 1e-3 * atteso) << t << " " << k << " " << b;
                EXPECT_TRUE(cv.Blocchi[b].Esito) << t << " " << k << " " << b;
                ++blocchi;
            }
            for (const auto& z : cv.Sez)
                EXPECT_TRUE(z.Esito) << t << " " << k;
            for (std::size_t j = 0; j < 3; ++j) {
                const TSezVer& zj = SezRec(cv, static_cast<int>(j));
                const TSezVerSle* v[3] = {&zj.Sle_R, &zj.Sle_F, &zj.Sle_Q};
                for (int kc = 0; kc < 3; ++kc) {
                    const auto q = c.Mat_CA.SleB().Comb(kc);
                    if (q.Bool(R::Tens_Eseguita)) {
                        const float a = ValoreSt(q.data(), R::Tensioni + 40 * j + 28);
                        EXPECT_NEAR(v[kc]->St_s, a, 1e-3 * a) << t << " " << k << " " << j << " " << kc;
                    }
                    if (q.Bool(R::Fess_Eseguita)) {
                        const float a = ValoreSt(q.data(), R::Fessurazione + 28 * j + 20);
                        EXPECT_NEAR(v[kc]->Fe_s, a, 1e-3 * a) << t << " " << k << " " << j << " " << kc;
                    }
                }
                EXPECT_TRUE(zj.Esito) << t << " " << k << " " << j;
                ++sezioni;
            }
        }
    }
    std::printf("campate %d, con barre disegnate diverse da quelle posate dalla verifica %d\n", tutte, altre);
    // The line lays the bars its spans were checked with: every span compared.
    EXPECT_EQ(altre, 0);
    EXPECT_GT(blocchi, 0);
    EXPECT_GT(sezioni, 0);
}

// Span 1 of beam line 1: 30 x 50, stirrups Ø8 with 2 legs at 11 / 22 / 11
// cm. Block C widened to 15 cm: its resistance falls as by hand, the
// spacing exceeds the largest the code allows in the critical end zone of
// the dissipative beam, so the block, the end section and the span fail;
// back to 11 cm every outcome is the opening's.
TEST(EditorStaffeLive, BloccoFinaleAllargatoEPassoRimesso)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    TFileConservatiSt conservati(e.Base);
    TArrayFerriTelai ferri;
    TSessioneManipolazioneTravata s(e.Modello, ferri);
    AttivaVerificheTravataManipolazione(s);
    s.Apri(0);
    const auto prima = Esiti(s.CampateVerifica);
    ASSERT_GE(s.CampateVerifica.size(), 2u);
    const auto& cv = s.CampateVerifica[1];
    ASSERT_EQ(cv.Blocchi.size(), 3u);
    ASSERT_GT(cv.Sez.size(), 3u);
    EXPECT_NEAR(cv.Blocchi[2].VRd, 32555.9, 0.01 * 32555.9);
    const auto st = s.StaffeCampata(1);
    ASSERT_TRUE(st);
    EXPECT_EQ(st->Diametro, 8);
    EXPECT_EQ(st->Bracci, 2);
    EXPECT_NEAR(st->Passi[2], 110, 1e-3);

    auto largo = *st;
    largo.Passi[2] = 150;
    ASSERT_TRUE(s.AggiornaStaffeCampata(1, largo).Eseguita);
    EXPECT_TRUE(s.FlagModifiche);
    const auto& dopo = s.CampateVerifica[1];
    ASSERT_EQ(dopo.Blocchi.size(), 3u);
    EXPECT_NEAR(dopo.Blocchi[2].Passo, 15, 1e-4);
    // Block C in the drawing: from the start face, 25 past the axis at 0,
    // past blocks A and B, to the end face.
    EXPECT_NEAR(dopo.Blocchi[2].xi, 362.5, 1e-3);
    EXPECT_NEAR(dopo.Blocchi[2].xf, 475.0, 1e-3);
    EXPECT_NEAR(SezRec(dopo, 1).Pt.X, 250.0, 1e-3);
    // The elevation draws the blocks of span 1 with the new spacing.
    std::vector<std::string> zone;
    for (const auto& d : s.Disegno.Disegno().entita)
        if (d.tipo == vantor::DxfTipo::Testo && d.testo.rfind("\xC3\xB8" "8/", 0) == 0)
            zone.push_back(d.testo);
    // (As laid: 112.5 cm at 15 takes 8 spaces of 14.06, at 11 eleven of 10.22.)
    EXPECT_EQ(std::count(zone.begin(), zone.end(), "\xC3\xB8" "8/14.06"), 1);
    EXPECT_EQ(std::count(zone.begin(), zone.end(), "\xC3\xB8" "8/10.22"), 3);
    EXPECT_NEAR(dopo.Blocchi[2].VRd, 26848.3, 0.01 * 26848.3);
    EXPECT_FALSE(dopo.Blocchi[2].Esito);
    EXPECT_TRUE(dopo.Blocchi[0].Esito);
    EXPECT_TRUE(dopo.Blocchi[1].Esito);
    EXPECT_FALSE(SezRec(dopo, 2).Esito);
    EXPECT_TRUE(SezRec(dopo, 0).Esito);
    EXPECT_NEAR(SezRec(dopo, 2).TagResSup, dopo.Blocchi[2].VRd, 1e-3);
    const auto albero = AlberoEsiti(s.CampateVerifica);
    ASSERT_FALSE(albero.empty());
    EXPECT_EQ(albero[0].Didascalia, "Campata 1 - Ko");
    // The nine check sections stand 56.25 apart from the start face at 25:
    // 418.75 and 475 lie in block C (362.5, its start, is B's end).
    ASSERT_EQ(dopo.Sez.size(), 9u);
    EXPECT_NEAR(dopo.Sez[7].Pt.X, 418.75, 1e-3);
    EXPECT_EQ(albero[0].SezioniNonVerificate, (std::vector<std::string>{"Sez. 8", "Sez. 9", "Staffe C"}));
    // The overlay paints block C red under the span.
    const auto schema = DisegnaTravataManipolazione(s.Dati, s.MetodoVerifica(), s.CampateTravata(), s.CampateVerifica,
                                                    s.BaseYSchema, {}, s.VerificheSle(), TVisteSchema{});
    int rossi = 0;
    for (const auto& p : schema)
        rossi += p.tipo == TPrimitivaSchema::Tipo::Poligono && p.Riempimento == colori_schema::Rosso &&
                 std::fabs(p.Punti[0].X - dopo.Blocchi[2].xi) < 1e-3 && std::fabs(p.Punti[2].X - dopo.Blocchi[2].xf) < 1e-3;
    EXPECT_EQ(rossi, 1);

    // Put back: the outcomes of the opening.
    ASSERT_TRUE(s.AggiornaStaffeCampata(1, *st).Eseguita);
    EXPECT_EQ(Esiti(s.CampateVerifica), prima);
}

// Block A at Ø8/10, then Ø8/20: its resistance as by hand at each spacing
// (tests/drawings/editor/riferimenti/editor_staffe.py). Doubling the spacing
// does not halve it: at 10 cm the strut governs cot θ (2.10), at 20 cm the
// ties reach cot θ = 2.5, so VRd falls to 0.596 of the closer spacing's.
TEST(EditorStaffeLive, BloccoAPassoDa10A20)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    TFileConservatiSt conservati(e.Base);
    TArrayFerriTelai ferri;
    TSessioneManipolazioneTravata s(e.Modello, ferri);
    AttivaVerificheTravataManipolazione(s);
    s.Apri(0);
    const auto st = s.StaffeCampata(1);
    ASSERT_TRUE(st);
    const struct {
        float passo, vrd;
    } casi[] = {{100, 33797.7f}, {200, 20136.2f}};
    float vrd10 = 0;
    for (const auto& c : casi) {
        auto t = *st;
        t.Passi[0] = c.passo;
        ASSERT_TRUE(s.AggiornaStaffeCampata(1, t).Eseguita) << c.passo;
        const auto& cv = s.CampateVerifica[1];
        ASSERT_EQ(cv.Blocchi.size(), 3u);
        EXPECT_NEAR(cv.Blocchi[0].Passo, c.passo / 10, 1e-4);
        EXPECT_NEAR(cv.Blocchi[0].VRd, c.vrd, 0.01 * c.vrd) << c.passo;
        if (c.passo == 100)
            vrd10 = cv.Blocchi[0].VRd;
        else
            EXPECT_NEAR(cv.Blocchi[0].VRd / vrd10, 0.596, 0.01);
    }
}

// The inspector refuses what the check cannot take, the record unchanged.
TEST(EditorStaffeLive, IspettoreRifiutaPassoNulloEDiametroFuoriLimiti)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    TFileConservatiSt conservati(e.Base);
    TArrayFerriTelai ferri;
    TSessioneManipolazioneTravata s(e.Modello, ferri);
    AttivaVerificheTravataManipolazione(s);
    s.Apri(0);
    const auto st = s.StaffeCampata(1);
    ASSERT_TRUE(st);
    auto zero = *st;
    zero.Passi[1] = 0;
    auto r = s.AggiornaStaffeCampata(1, zero);
    EXPECT_FALSE(r.Eseguita);
    EXPECT_EQ(r.Messaggio, "Inserire un valore positivo per il passo di ogni tratto");
    auto grosso = *st;
    grosso.Diametro = 22;
    r = s.AggiornaStaffeCampata(1, grosso);
    EXPECT_FALSE(r.Eseguita);
    EXPECT_NE(r.Messaggio.find("fuori dai limiti 6-20 mm"), std::string::npos) << r.Messaggio;
    EXPECT_FALSE(s.FlagModifiche);
    EXPECT_EQ(s.StaffeCampata(1)->Passi, st->Passi);
    EXPECT_EQ(s.StaffeCampata(1)->Diametro, st->Diametro);
}

// The lengths of the end blocks given in the inspector: B is what A and C
// leave of the span's length between the stirrups; the live check lays its
// blocks with them; refused, nothing changed: A and C beyond the span, a
// block of length 0 (given, or left to B). Saved, the next session reads
// the blocks, the stirrup diameter and a bar's diameter as the user left
// them, not as designed.
TEST(EditorStaffeLive, LunghezzeDeiBlocchiDateSalvateERilette)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    TFileConservatiSt conservati(e.Base);
    TArrayFerriTelai ferri;
    TSessioneManipolazioneTravata s(e.Modello, ferri);
    AttivaVerificheTravataManipolazione(s);
    s.Apri(0);
    const auto st = s.StaffeCampata(1);
    ASSERT_TRUE(st);
    ASSERT_EQ(st->NumZone, 3);
    const float L = s.LuceStaffeCampata(1);
    EXPECT_NEAR(L, kLuceStaffeCampata1, 0.05);
    const struct {
        float a, c;
        const char* messaggio;
    } rifiutati[] = {
        {L / 2 + 10, L / 2, "La lunghezza  della dei singoli tratti non deve superare la luce totale"},
        {0, 100, "Inserire un valore positivo per il passo di ogni tratto"},
        {L / 2, L / 2, "Inserire un valore positivo per il passo di ogni tratto"},
    };
    for (const auto& c : rifiutati) {
        auto t = *st;
        t.LunghezzeDate = true;
        t.Lunghezze[0] = c.a;
        t.Lunghezze[2] = c.c;
        const auto r = s.AggiornaStaffeCampata(1, t);
        EXPECT_FALSE(r.Eseguita) << c.a;
        EXPECT_EQ(r.Messaggio, c.messaggio);
    }
    EXPECT_FALSE(s.FlagModifiche);
    EXPECT_EQ(s.StaffeCampata(1)->Lunghezze, st->Lunghezze);

    auto t = *st;
    t.LunghezzeDate = true;
    t.Lunghezze[0] = kBloccoA;
    t.Lunghezze[2] = kBloccoC;
    t.Diametro = 10;
    ASSERT_TRUE(s.AggiornaStaffeCampata(1, t).Eseguita) << s.AggiornaStaffeCampata(1, t).Messaggio;
    const auto dato = s.StaffeCampata(1);
    EXPECT_TRUE(dato->LunghezzeDate);
    EXPECT_NEAR(dato->Lunghezze[1], kBloccoB, 0.05);
    // The check laid its end blocks with the lengths given.
    const auto& cv = s.CampateVerifica[1];
    ASSERT_EQ(cv.Blocchi.size(), 3u);
    float lungA = 0, lungC = 0;
    for (const auto& b : cv.Blocchi) {
        if (b.Nome == 'A')
            lungA = std::fabs(b.xf - b.xi);
        else if (b.Nome == 'C')
            lungC = std::fabs(b.xf - b.xi);
    }
    EXPECT_NEAR(lungA, kBloccoA, 0.5);
    EXPECT_NEAR(lungC, kBloccoC, 0.5);
    // A bar's diameter changed by hand too.
    int barra = -1;
    for (std::size_t i = 0; i < s.Ferri.size() && barra < 0; ++i)
        if (s.Ferri[i].fi != 20 && s.Ferri[i].Nv >= 2)
            barra = static_cast<int>(i);
    ASSERT_GE(barra, 0);
    const int num = s.Ferri[static_cast<std::size_t>(barra)].Num;
    ASSERT_TRUE(s.AggiornaNumeroDiametro(barra, num, 20).Eseguita);
    s.Salva();

    TSessioneManipolazioneTravata r(e.Modello, ferri);
    AttivaVerificheTravataManipolazione(r);
    r.Apri(0);
    const auto riletto = r.StaffeCampata(1);
    ASSERT_TRUE(riletto);
    EXPECT_EQ(riletto->Diametro, 10);
    EXPECT_TRUE(riletto->LunghezzeDate);
    EXPECT_NEAR(riletto->Lunghezze[0], kBloccoA, 0.05);
    EXPECT_NEAR(riletto->Lunghezze[1], kBloccoB, 0.05);
    EXPECT_NEAR(riletto->Lunghezze[2], kBloccoC, 0.05);
    ASSERT_EQ(r.Ferri.size(), s.Ferri.size());
    EXPECT_EQ(r.Ferri[static_cast<std::size_t>(barra)].fi, 20);
    EXPECT_EQ(r.Ferri[static_cast<std::size_t>(barra)].Num, num);
    const auto& cr = r.CampateVerifica[1];
    ASSERT_EQ(cr.Blocchi.size(), 3u);
    EXPECT_EQ(cr.Blocchi[0].Diametro, 10);
}

// "Ripristina Travata" after stirrups and a bar edited and saved: the span
// records as generated byte for byte (the designed stirrups the record kept
// put back), the line's entry gone; the reopened line checks as at first.
TEST(EditorStaffeLive, RipristinoDelleStaffeProgettate)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    TFileConservatiSt conservati(e.Base);
    const fs::path campate = e.Base.string() + ".Campate";
    const std::string generato = ByteSt(campate);
    TArrayFerriTelai ferri;
    TSessioneManipolazioneTravata s(e.Modello, ferri);
    AttivaVerificheTravataManipolazione(s);
    s.Apri(0);
    const auto prima = s.CampateVerifica;
    auto t = *s.StaffeCampata(1);
    t.LunghezzeDate = true;
    t.Lunghezze[0] = kBloccoA;
    t.Lunghezze[2] = kBloccoC;
    t.Diametro = 10;
    t.Passi[1] = 300;
    ASSERT_TRUE(s.AggiornaStaffeCampata(1, t).Eseguita);
    ASSERT_TRUE(s.AggiornaNumeroDiametro(0, s.Ferri[0].Num, 20).Eseguita);
    s.Salva();
    ASSERT_NE(ByteSt(campate), generato);

    RipristinaTravata(e.Modello, ferri, 0);
    EXPECT_EQ(ByteSt(campate), generato);
    for (const auto& v : ferri)
        EXPECT_NE(v.idT, 0);
    TSessioneManipolazioneTravata r(e.Modello, ferri);
    AttivaVerificheTravataManipolazione(r);
    r.Apri(0);
    const auto st = r.StaffeCampata(1);
    ASSERT_TRUE(st);
    EXPECT_FALSE(st->Date);
    ASSERT_EQ(r.CampateVerifica.size(), prima.size());
    for (std::size_t k = 1; k < prima.size(); ++k) {
        ASSERT_EQ(r.CampateVerifica[k].Blocchi.size(), prima[k].Blocchi.size()) << k;
        for (std::size_t b = 0; b < prima[k].Blocchi.size(); ++b) {
            EXPECT_EQ(r.CampateVerifica[k].Blocchi[b].Diametro, prima[k].Blocchi[b].Diametro);
            EXPECT_FLOAT_EQ(r.CampateVerifica[k].Blocchi[b].CoeffTaglio, prima[k].Blocchi[b].CoeffTaglio);
        }
        ASSERT_EQ(r.CampateVerifica[k].Sez.size(), prima[k].Sez.size());
        for (std::size_t j = 0; j < prima[k].Sez.size(); ++j)
            EXPECT_FLOAT_EQ(r.CampateVerifica[k].Sez[j].Slu_Fl_s, prima[k].Sez[j].Slu_Fl_s);
    }
}

// The bottom bar through the middle of span 1 from 4Ø14 to 2Ø14: the
// quasi-permanent stresses of the cracked section there as by hand from
// the combination's moment.
TEST(EditorStaffeLive, TensioniDiEsercizioConMetaFerriInferiori)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    TFileConservatiSt conservati(e.Base);
    TArrayFerriTelai ferri;
    TSessioneManipolazioneTravata s(e.Modello, ferri);
    AttivaVerificheTravataManipolazione(s);
    s.Apri(0);
    const TSezVerSle q0 = SezRec(s.CampateVerifica[1], 1).Sle_Q;
    EXPECT_NEAR(q0.M, 39063.0, 0.5);
    EXPECT_NEAR(q0.N, 0.0, 0.5);
    EXPECT_NEAR(q0.SigmaS, 153.72, 0.01 * 153.72);
    EXPECT_NEAR(q0.SigmaC, 3.855, 0.01 * 3.855);
    const float xm = SezRec(s.CampateVerifica[1], 1).Pt.X;
    int inf = -1;
    for (std::size_t k = 0; k < s.Ferri.size() && inf < 0; ++k)
        if (s.Ferri[k].TipoFerro == checkdata::TF_DirittoInf && s.Ferri[k].Vertici[1].x <= xm &&
            s.Ferri[k].Vertici[s.Ferri[k].Nv].x >= xm)
            inf = static_cast<int>(k);
    ASSERT_GE(inf, 0);
    ASSERT_EQ(s.Ferri[static_cast<std::size_t>(inf)].Num, 4);
    ASSERT_TRUE(s.AggiornaNumeroDiametro(inf, 2, 14).Eseguita);
    const TSezVerSle q1 = SezRec(s.CampateVerifica[1], 1).Sle_Q;
    EXPECT_NEAR(q1.M, q0.M, 0.5);
    EXPECT_NEAR(q1.SigmaS, 301.49, 0.01 * 301.49);
    EXPECT_NEAR(q1.SigmaC, 5.048, 0.01 * 5.048);
    // The ratio against the quasi-permanent steel limit 0.8 fyk.
    EXPECT_NEAR(q1.St_s, 3600.0 / 301.49, 0.01 * 3600.0 / 301.49);
}

// Torsion by stirrup block: beam line 10 of the example, span 1 (30 x 50,
// Ø8 with 2 legs at 11 cm in block A) with its torsion check asked for:
// the block's torque and shear together against the stirrups and the
// strut at the best common strut angle, as by hand.
TEST(EditorStaffeLive, TorsioneDelBloccoConIlTaglio)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    TFileConservatiSt conservati(e.Base);
    TArrayFerriTelai ferri;
    TSessioneManipolazioneTravata s(e.Modello, ferri);
    AttivaVerificheTravataManipolazione(s);
    s.Apri(9);
    ASSERT_GE(s.CampateVerifica.size(), 2u);
    EXPECT_EQ(s.CampateVerifica[1].Blocchi.at(0).TEd, 0.0f);
    auto posate = CampateConFerriManipolazione(s);
    ASSERT_FALSE(posate.empty());
    posate[0].Mat_CA.V().SetBool(checkdata::TCampata_Mat_CA::EseguiVerificaTorsione, true);
    VerificaSezioniTravata(s, 1, posate[0]);
    const auto& a = s.CampateVerifica[1].Blocchi.at(0);
    EXPECT_NEAR(a.Passo, 11, 1e-4);
    EXPECT_NEAR(a.TEd, 9202.0, 0.5);
    EXPECT_NEAR(a.VEd, 10049.09, 0.1);
    EXPECT_NEAR(a.CoeffTorsione, 3.05384, 0.001 * 3.05384);
    EXPECT_NEAR(a.TRd, 28101.45, 0.01 * 28101.45);
    EXPECT_NEAR(a.CoeffTaglioTorsione, 3.05384, 0.001 * 3.05384);
    EXPECT_TRUE(a.Esito);
    EXPECT_NEAR(s.CampateVerifica[1].Sez.at(0).Slu_Tr_s, a.CoeffTorsione, 1e-5);
}

// The user's zone lengths of span 1: given with its stirrups (the end zones
// 20 cm longer than the check laid them, the middle what they leave), they
// survive the next check run of the span, which checks its shear zone by
// zone on them. A record marked as before the lengths keeps the checker's.
TEST(EditorStaffeLive, LunghezzeDelleZoneDateNellaVerifica)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    TFileConservatiSt conservati(e.Base);
    TArrayFerriTelai ferri;
    TSessioneManipolazioneTravata s(e.Modello, ferri);
    AttivaVerificheTravataManipolazione(s);
    s.Apri(0);
    const auto st = s.StaffeCampata(1);
    ASSERT_TRUE(st);
    ASSERT_EQ(st->NumZone, 3);
    EXPECT_FALSE(st->LunghezzeDate);
    auto t = *st;
    t.LunghezzeDate = true;
    t.Lunghezze = {st->Lunghezze[0] + 20, st->Lunghezze[1] - 40, st->Lunghezze[2] + 20};
    ASSERT_TRUE(s.AggiornaStaffeCampata(1, t).Eseguita);
    const auto nuova = checks::RiverificaCampata(e.Modello, s.CampateTravata()[0], e.Base.string());
    ASSERT_TRUE(nuova.Record) << nuova.Messaggio;
    const auto dopo = checks::StaffeCampataCA(*nuova.Record);
    ASSERT_TRUE(dopo);
    EXPECT_TRUE(dopo->Date && dopo->LunghezzeDate);
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_NEAR(dopo->Lunghezze[k], t.Lunghezze[k], 1e-2) << k;
    auto vecchia = *nuova.Record;
    vecchia.Mat_CA.Taglio(0).data()[checkdata::TCampataTaglioSLU::Staffe + checks::OffMarcaStaffeDate] = 1;
    const auto rivista = checks::RiverificaCampata(e.Modello, vecchia, e.Base.string());
    ASSERT_TRUE(rivista.Record) << rivista.Messaggio;
    const auto zv = checks::StaffeCampataCA(*rivista.Record);
    ASSERT_TRUE(zv);
    EXPECT_FALSE(zv->LunghezzeDate);
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_NEAR(zv->Lunghezze[k], st->Lunghezze[k], 1e-2) << k;
}

// Saving after an edit stores what the user saw: the bottom bar through the
// middle of span 1 from 4Ø14 to 2Ø14, saved, the span's record on disk
// holds the quasi-permanent steel stress of the cracked section with 2Ø14
// (by hand 301.49 daN/cm², 153.72 with 4Ø14: riferimenti/editor_staffe.py)
// and the bending ratio the overlay showed, the middle section's bars 2Ø14
// laid by the line with the design's counts kept beside them (also for an
// older record that has none: the bars it held). Every bottom bar through
// the middle deleted and saved: the span's check ended in error, not the
// outcomes of bars no longer there. "Ripristina Travata": ".Campate" as
// generated, byte for byte.
TEST(EditorStaffeLive, SalvataggioDelleVerificheViste)
{
    using R = checkdata::TCampataSLErfq;
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    TFileConservatiSt conservati(e.Base);
    const fs::path campate = e.Base.string() + ".Campate";
    const std::string generato = ByteSt(campate);
    TArrayFerriTelai ferri;
    TSessioneManipolazioneTravata s(e.Modello, ferri);
    AttivaVerificheTravataManipolazione(s);
    s.Apri(0);
    const checkdata::TCampata letto = s.CampateTravata()[0];
    const auto daPosare = checks::LeggiFerriDaPosare(letto);
    auto sigmaS = [](const checkdata::TCampata& c) {
        return ValoreSt(c.Mat_CA.SleB().Comb(2).data(), R::Tensioni + 40 * 1 + 20);
    };
    EXPECT_NEAR(sigmaS(letto), 153.72, 0.01 * 153.72);
    const float xm = SezRec(s.CampateVerifica[1], 1).Pt.X;
    auto inferioriAlCentro = [&] {
        std::vector<int> r;
        for (std::size_t k = 0; k < s.Ferri.size(); ++k) {
            const auto& f = s.Ferri[k];
            if ((f.TipoFerro == checkdata::TF_DirittoInf || f.TipoFerro == checkdata::TF_MonconeInfSx ||
                 f.TipoFerro == checkdata::TF_MonconeInfDx) &&
                f.Nv >= 2 && f.Vertici[1].x <= xm && f.Vertici[f.Nv].x >= xm)
                r.push_back(static_cast<int>(k));
        }
        return r;
    };
    const auto inf = inferioriAlCentro();
    ASSERT_EQ(inf.size(), 1u);
    ASSERT_TRUE(s.AggiornaNumeroDiametro(inf[0], 2, 14).Eseguita);
    const float flVisto = SezRec(s.CampateVerifica[1], 1).Slu_Fl_s;
    EXPECT_NEAR(SezRec(s.CampateVerifica[1], 1).Sle_Q.SigmaS, 301.49, 0.01 * 301.49);
    s.Salva();

    TSessioneManipolazioneTravata r(e.Modello, ferri);
    r.Apri(0);
    const checkdata::TCampata& salvato = r.CampateTravata()[0];
    EXPECT_TRUE(salvato.Mat_CA.V().Bool(checkdata::TCampata_Mat_CA::ManipolazioneFerri));
    EXPECT_NEAR(sigmaS(salvato), 301.49, 0.01 * 301.49);
    EXPECT_NEAR(ValoreSt(salvato.Mat_CA.PreFle(0).data() + checkdata::TCampataPreFleSLU::ValResSezTrave + 140,
                         checks::MomRes::CoeffSic),
                flVisto, 1e-5 * flVisto);
    const auto facce = checks::LeggiFerriFacceCampata(salvato);
    ASSERT_FALSE(facce.empty());
    int mezzeria = 0;
    for (const auto& el : facce)
        for (const auto& f : el) {
            EXPECT_EQ(f.Origine, checks::TOrigineFerriFacce::Posate);
            mezzeria += f.NumInf == 2 && f.DiamInf == 14;
        }
    EXPECT_GT(mezzeria, 0);
    const auto posa = checks::LeggiFerriDaPosare(salvato);
    ASSERT_EQ(posa.size(), daPosare.size());
    for (std::size_t el = 0; el < posa.size(); ++el)
        for (std::size_t j = 0; j < posa[el].size(); ++j) {
            EXPECT_EQ(posa[el][j].NumInf, daPosare[el][j].NumInf) << el << " " << j;
            EXPECT_EQ(posa[el][j].NumSup, daPosare[el][j].NumSup) << el << " " << j;
        }
    // An older record keeps no counts to lay from: the bars it held stand
    // for them.
    auto vecchio = letto;
    checks::ScriviFerriDaPosare(vecchio, std::vector<std::vector<checks::TFerriDaPosare>>(
                                             daPosare.size(), std::vector<checks::TFerriDaPosare>(9)));
    const auto tenute = checks::LeggiFerriFacceCampata(letto);
    const auto daVecchio = checks::LeggiFerriDaPosare(RecordCampataVerificata(vecchio, salvato));
    ASSERT_EQ(daVecchio.size(), tenute.size());
    for (std::size_t el = 0; el < tenute.size(); ++el)
        for (std::size_t j = 0; j < tenute[el].size(); ++j) {
            EXPECT_EQ(daVecchio[el][j].NumInf, tenute[el][j].NumInf) << el << " " << j;
            EXPECT_EQ(daVecchio[el][j].DiamSup, tenute[el][j].DiamSup) << el << " " << j;
        }

    // No bottom bar through the middle: not checkable as drawn.
    for (auto it = inf.rbegin(); it != inf.rend(); ++it)
        ASSERT_TRUE(s.EliminaFerro(*it).Eseguita);
    ASSERT_TRUE(inferioriAlCentro().empty());
    s.Salva();
    TSessioneManipolazioneTravata v(e.Modello, ferri);
    v.Apri(0);
    EXPECT_EQ(v.CampateTravata()[0].EsitoVerifica, checkdata::EV_KO);
    // The bar ran on into span 2, whose sections lost their bottom bars too.
    ASSERT_EQ(s.CampateVerificate.size(), 2u);
    EXPECT_FALSE(s.CampateVerificate[1].SuiFerriDisegnati);
    EXPECT_EQ(v.CampateTravata()[1].EsitoVerifica, checkdata::EV_KO);

    RipristinaTravata(e.Modello, ferri, 0);
    EXPECT_EQ(ByteSt(campate), generato);
}

// The code's minimum rules of the edited bars count in what a save keeps,
// whatever "Controllo minimi normativa" shows: span 1's bottom bar through
// the middle as 19Ø20 across the 30 cm web (cover 3 cm, stirrups Ø8) needs
// a fourth layer (three hold 18, EN 1992-1-1 8.2 (2):
// riferimenti/editor_interasse_barre.py) with its sections' ratios
// satisfied. Unticked the span reads "Minimi non controllati", ticked "Ko" with "Interasse
// Norm. NV"; saved, its record fails with the spacing code 201, as the next
// check run fails it, never a pass.
TEST(EditorStaffeLive, MinimiDiNormativaNelRecordSalvato)
{
    using P = checkdata::TCampataPreFleSLU;
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    TFileConservatiSt conservati(e.Base);
    TArrayFerriTelai ferri;
    TSessioneManipolazioneTravata s(e.Modello, ferri);
    AttivaVerificheTravataManipolazione(s);
    s.Apri(0);
    ASSERT_EQ(s.CampateTravata()[0].EsitoVerifica, checkdata::EV_OK);
    const float xm = SezRec(s.CampateVerifica[1], 1).Pt.X;
    int inf = -1;
    for (std::size_t k = 0; k < s.Ferri.size(); ++k) {
        const auto& f = s.Ferri[k];
        if (f.TipoFerro == checkdata::TF_DirittoInf && f.Nv >= 2 && f.Vertici[1].x <= xm && f.Vertici[f.Nv].x >= xm)
            inf = static_cast<int>(k);
    }
    ASSERT_GE(inf, 0);
    ASSERT_TRUE(s.AggiornaNumeroDiametro(inf, 19, 20).Eseguita);
    const auto& cv = s.CampateVerifica[1];
    EXPECT_TRUE(cv.InterasseNonRispettato);
    for (const auto& z : cv.Sez)
        EXPECT_GE(z.Slu_Fl_s, 1.0f) << z.Pt.X;
    TOpzioniAlberoEsiti o;
    o.Sle = s.VerificheSle();
    // Unticked it passes on its ratios, but never reads a plain "Ok" over
    // the rule its record, saved, fails.
    const auto nonSpuntata = AlberoEsiti(s.CampateVerifica, o)[0];
    EXPECT_TRUE(nonSpuntata.Esito);
    EXPECT_EQ(nonSpuntata.Didascalia, "Campata 1 - Minimi non controllati");
    ASSERT_FALSE(nonSpuntata.Voci.empty());
    EXPECT_EQ(nonSpuntata.Voci[0].Testo, "Minimi norm. non controllati");
    o.ControlloMinimi = true;
    const auto spuntata = AlberoEsiti(s.CampateVerifica, o)[0];
    EXPECT_EQ(spuntata.Didascalia, "Campata 1 - Ko");
    ASSERT_FALSE(spuntata.Voci.empty());
    EXPECT_EQ(spuntata.Voci[0].Testo, "Interasse Norm. NV");
    ASSERT_TRUE(s.CampateVerificate[0].Record);
    EXPECT_EQ(s.CampateVerificate[0].Record->Mat_CA.PreFle(0).InterasseBarre(), P::TInterasseBarre::NonRispettato);
    s.Salva();
    TSessioneManipolazioneTravata r(e.Modello, ferri);
    r.Apri(0);
    const auto& salvata = r.CampateTravata()[0];
    EXPECT_EQ(salvata.EsitoVerifica, checkdata::EV_KO);
    EXPECT_EQ(salvata.Mat_CA.PreFle(0).B(P::CodErrInterasse), P::CodiceInterasseInsufficiente);
    EXPECT_FALSE(salvata.Mat_CA.PreFle(0).EsitoVerifiche());
    RipristinaTravata(e.Modello, ferri, 0);
}

} // namespace editor_staffe_prova

namespace editor_staffe_prova {

// "Aggiorna staffe" lays the hoops of span 1's cross-section again from the
// legs given (30 x 50, cover 3 cm, stirrups Ø8, bars Ø14): 2 legs the
// perimeter hoop alone, as the check keeps it; 4 and 6 legs the inner hoops
// through the bars they hold, evenly spaced across the web
// (riferimenti/editor_staffe_sezione.py). Saved, the record on disk keeps
// them (the bar schedule counts its stirrups from them).
TEST(EditorStaffeLive, StaffeDellaSezioneDaiBracci)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    TFileConservatiSt conservati(e.Base);
    TArrayFerriTelai ferri;
    TSessioneManipolazioneTravata s(e.Modello, ferri);
    AttivaVerificheTravataManipolazione(s);
    s.Apri(0);
    auto staffe = [](const checkdata::TCampata& c) {
        return checkdata::TStaffature::Leggi(c.Mat_CA.Taglio(0).data() + checkdata::TCampataTaglioSLU::Staffe);
    };
    const struct {
        int bracci;
        std::vector<std::array<float, 2>> x; // each hoop's sides across the web, mm
    } casi[] = {
        {2, {{-105, 105}}},
        {4, {{-105, 105}, {-35, 35}}},
        {6, {{-105, 105}, {-63, -21}, {21, 63}}},
    };
    for (const auto& c : casi) {
        auto t = *s.StaffeCampata(1);
        t.Bracci = c.bracci;
        ASSERT_TRUE(s.AggiornaStaffeCampata(1, t).Eseguita) << c.bracci;
        for (const checkdata::TCampata* r : {&s.CampateTravata()[0], static_cast<const checkdata::TCampata*>(s.CampateVerificate.at(0).Record.get())}) {
            ASSERT_NE(r, nullptr);
            const auto st = staffe(*r);
            ASSERT_EQ(st.NumStafSez, static_cast<int>(c.x.size())) << c.bracci;
            for (std::size_t k = 0; k < c.x.size(); ++k) {
                const auto& q = st.StaffeSez[static_cast<int>(k) + 1];
                EXPECT_NEAR(q[0].X, c.x[k][0], 1e-3) << c.bracci << " " << k;
                EXPECT_NEAR(q[1].X, c.x[k][1], 1e-3) << c.bracci << " " << k;
                EXPECT_NEAR(q[0].Y, -205, 1e-3) << c.bracci << " " << k;
                EXPECT_NEAR(q[2].Y, 205, 1e-3) << c.bracci << " " << k;
            }
        }
    }
    s.Salva();
    TSessioneManipolazioneTravata r(e.Modello, ferri);
    r.Apri(0);
    const auto st = staffe(r.CampateTravata()[0]);
    EXPECT_EQ(st.NumBracci, 6);
    ASSERT_EQ(st.NumStafSez, 3);
    EXPECT_NEAR(st.StaffeSez[3][1].X, 63, 1e-3);
}

} // namespace editor_staffe_prova
