// A cross column from the model to the site: the framed example with one
// column of the first storey given a cross section (an upright 30 x 70 cm
// and a cross arm 70 x 30 cm, the arms 20 cm long each way), calculated and
// checked. Its column line, its card and the storey's formwork plan draw the
// cross, its bars lie in the arms, its ties are the two arm ties, the
// schedule lists those ties and the concrete bill measures the cross's area
// and outline, not its 70 x 70 box. Figures: riferimenti/pilastro_croce.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <variant>
#include <vector>

#include "../checks/esempio_calcolato.h"
#include "checkdata/drawing/UGestioneDatiLayer.h"
#include "checkdata/records/UDistintaFerri.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/bars/UDistinteFerri.h"
#include "checks/bars/USezioniPilastrata.h"
#include "checks/frames/UVerificatoriCA.h"
#include "checkdata/sections/UCopriferro.h"
#include "platform/quarnet/Uverificheslu2_disparm.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/results/UPreparaDatiGraficizzazione.h"
#include "checks/run/UVerifiche.h"
#include "drawings/UElenchiGraficizzazione.h"
#include "drawings/carpenterie/UCarpenteria.h"
#include "drawings/distinte/UGraficizzazione_Tab_Pil.h"
#include "drawings/pilastrate/UGraficizzazione_Pilastrata.h"
#include "drawings/quantities/UContabilita.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/vantor/Dxfreaderd.h"
#include "platform/vantor/RtfLettura.h"
#include "platform/vantor/Sistemaoperativo.h"
#include "platform/vantor2/Tipologie.h"
#include "support/ControlloDxf.h"
#include "support/righe_rtf.h"

namespace fs = std::filesystem;
using namespace drawings;

namespace pilastro_croce_prova {

// The cross in its box's frame (cm from the lower-left corner).
const vantor::TVetPointS ContornoCroce = {{20, 0},  {50, 0},  {50, 20}, {70, 20}, {70, 50}, {50, 50},
                                  {50, 70}, {20, 70}, {20, 50}, {0, 50},  {0, 20},  {20, 20}};

// Whether (x, y) lies in an arm of the cross at least `z` from its faces.
bool NeiBracci(float x, float y, float z)
{
    const float t = 1e-3f;
    const bool montante = x >= 20 + z - t && x <= 50 - z + t && y >= z - t && y <= 70 - z + t;
    const bool traverso = x >= z - t && x <= 70 - z + t && y >= 20 + z - t && y <= 50 - z + t;
    return montante || traverso;
}

double AreaContornoCroce(const std::vector<vantor::TPointD>& p)
{
    double a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& u = p[i];
        const auto& w = p[(i + 1) % p.size()];
        a += u.X * w.Y - w.X * u.Y;
    }
    return std::abs(a) / 2;
}


struct TFoglioCroce {
    vantor::TDXFReaderD dxf;
    TContestoDisegno ctx;
    TGraficizzazioneEntita dis{ctx, TControlloDxf(dxf)};
};

} // namespace pilastro_croce_prova

using namespace pilastro_croce_prova;

TEST(PilastroCroce, TavoleEComputiSullaCroce)
{
    esempio_test::TEsempioCalcolato e;
    int tipo = 0;
    esempio_test::CalcolaModello(e, "pilastro_croce", [&](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioEsempio(m);
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 2.5f; });
        vantor2::TSezione c = m.EditorTipologie.Tipologia(1);
        ASSERT_EQ(c.Forma, 'R');
        c.Forma = '+';
        c.Nome = "Pilastro a croce 70x70 bracci 30";
        c.D = {};
        c.D[1] = 30, c.D[2] = 20, c.D[3] = 20;
        c.H[1] = 20, c.H[2] = 30, c.H[3] = 20;
        tipo = m.AggiungiTipologia(c);
        for (int p = 0; p <= m.GestioneAste.numPiani(); ++p)
            for (int n = 1; n <= m.GestioneAste.numElementi(p); ++n)
                if (m.GestioneAste.getAsta1(p, n).Sezione == 1) {
                    // The member and the storey's column table alike, as the
                    // model editor changes a column's section.
                    const auto a = m.GestioneAste.getAsta1(p, n);
                    ASSERT_EQ(m.Pilastri.getPilastro(a.Filo2, a.Piano2).NumAsta, n);
                    m.GestioneAste.setTipSezione(p, n, tipo);
                    ASSERT_EQ(m.Pilastri.getPilastro(a.Filo2, a.Piano2).Sezione, tipo);
                    return;
                }
    });
    if (!e.Riuscito) {
        std::vector<std::string> msg;
        calcrun::CalcolaLineareSenzaFinestra(e.Modello, e.Calcolo, e.Base, &msg);
        std::string testo;
        for (const auto& r : msg)
            testo += r + "\n";
        FAIL() << "calculation failed:\n" << testo;
    }
    ASSERT_GT(tipo, 0);
    // The solver's section is the cross: 3300 cm2, not 0 nor the box's 4900.
    EXPECT_NEAR(e.Modello.EditorTipologie.getParametri(tipo)[0], 3300, 1e-6);
    checkdata::ImpostaNomeFileTmp(e.Base);
    checks::GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    {
        checks::TMotoreVerifiche mv(e.Modello, e.Base, e.Base + ".calcolazione");
        mv.NumThread = 1;
        mv.Esegui(false);
    }
    checkdata::ImpostaNomeFileTmp(e.Base);
    checks::PreparaDatiGraficizzazione(e.Modello, &e.Calcolo, 0);
    checkdata::ImpostaNomeFileTmp(e.Base);

    // The column as the run left it: checked, on the cross.
    float luce = 0, cop = 0;
    int filo = 0, piano = -1, colonne = 0;
    checkdata::TColonna::FileApri(false);
    for (int64_t k = 0; k < checkdata::TColonna::FileSize(); ++k) {
        auto c = std::make_unique<checkdata::TColonna>();
        c->FileRead(k);
        if (c->Tipologia != tipo)
            continue;
        ++colonne;
        EXPECT_EQ(c->Forma, u'+');
        EXPECT_EQ(c->EsitoVerifica, checkdata::EV_OK);
        luce = c->Luce, cop = c->Cop, filo = c->Filo, piano = c->Piano;
    }
    checkdata::TColonna::FileChiudi();
    ASSERT_EQ(colonne, 1);
    EXPECT_FLOAT_EQ(cop, 3);

    const fs::path dir = fs::path(e.Base).parent_path() / "tavole";
    fs::create_directories(dir);
    std::vector<fs::path> fogli;

    // Its column line: the piece on the cross, its bars in the arms, the two
    // arm ties (189 cm each), never the 269 cm hoop round the box.
    const int linee = static_cast<int>(fs::file_size(checkdata::NomeFileLavoro(".Pilastrate")) / 212);
    int trovati = 0;
    for (int r = 0; r < linee; ++r) {
        TFoglioCroce t;
        checks::TPilastrataDis dis;
        TTabellaColonnePilastrata tab;
        DisegnaPilastrate(t.dis, e.Modello, r, dis, tab);
        for (int i = 0; i < dis.NumPil(); ++i) {
            const auto& p = dis.Pil[static_cast<std::size_t>(i)];
            if (p.Tipologia != tipo || p.NumColonna <= 0)
                continue;
            ++trovati;
            EXPECT_FLOAT_EQ(p.Larg, 70);
            EXPECT_FLOAT_EQ(p.Prof, 70);
            ASSERT_EQ(p.Contorno.size(), ContornoCroce.size());
            for (std::size_t k = 0; k < ContornoCroce.size(); ++k) {
                EXPECT_NEAR(p.Contorno[k].X, ContornoCroce[k].X, 1e-4) << k;
                EXPECT_NEAR(p.Contorno[k].Y, ContornoCroce[k].Y, 1e-4) << k;
            }
            ASSERT_EQ(p.Staffe.Dia, 8);
            // The design's record: a bar of 14 at each of the 12 corners of
            // the polygon of the bar axes and one more on each of its 12
            // sides, 24; each bar where the check lays it on its own outline
            // of the cross (about the box's middle), in an arm at the cover.
            const auto& a = p.Sezioni[1];
            EXPECT_EQ(a.NumFerriA1, 12);
            EXPECT_EQ(a.DiamA1, 14);
            quarnet::TSezioneNew verifica;
            const auto forma = checks::FormaColonnaDaTipologia(e.Modello.EditorTipologie.Tipologia(tipo));
            ASSERT_TRUE(quarnet::DisponiVerticiSezioneGen(forma.Forma, forma.B, forma.H, forma.Raggio, forma.SbSupSx, forma.SbSupDx, forma.SbInfSx,
                                                          forma.SbInfDx, forma.HSup, forma.HMed, forma.HInf, verifica));
            ASSERT_GE(quarnet::DisponiArmPilPoligonale(
                          static_cast<float>(checkdata::AsseBarraDaFaccia(cop, p.Staffe.Dia, a.DiamA1)), a.DiamA1,
                          a.NumFerriContInf, a.DiamCont, a.NumFerriCD / 2, a.DiamLaterali, verifica),
                      0);
            ASSERT_EQ(verifica.Ferri.size(), 24u);
            for (int s = 0; s < 3; ++s) {
                const auto barre = checks::LeggiArmaturaSezionePilastro(dis, i, s);
                ASSERT_EQ(barre.size(), verifica.Ferri.size()) << s;
                for (const auto& b : barre) {
                    EXPECT_TRUE(NeiBracci(b.x, b.y, cop + 0.8f + b.Diametro / 20.0f)) << s << ": " << b.x << ", " << b.y;
                    EXPECT_TRUE(std::any_of(verifica.Ferri.begin(), verifica.Ferri.end(), [&](const auto& v) {
                        return std::hypot(v.X + 35 - b.x, v.Y + 35 - b.y) < 1e-3f && v.DiamNom == b.Diametro;
                    })) << s << ": " << b.x << ", " << b.y;
                }
            }
            // The ties about the box's middle (mm): the upright's and the
            // cross arm's, their corners on the axes of the arms' corner bars.
            ASSERT_EQ(p.Staffe.NumStafSez, 2);
            const float z = cop + 0.8f + p.Sezioni[1].DiamA1 / 20.0f;
            const float bracci[2][4] = {{-15 + z, 15 - z, -35 + z, 35 - z}, {-35 + z, 35 - z, -15 + z, 15 - z}};
            for (int k = 0; k < 2; ++k) {
                const auto& q = p.Staffe.StaffeSez[k + 1];
                EXPECT_NEAR(q[0].X, bracci[k][0] * 10, 0.05) << k;
                EXPECT_NEAR(q[2].X, bracci[k][1] * 10, 0.05) << k;
                EXPECT_NEAR(q[0].Y, bracci[k][2] * 10, 0.05) << k;
                EXPECT_NEAR(q[2].Y, bracci[k][3] * 10, 0.05) << k;
            }
            EXPECT_EQ(LunghezzeStaffeBracciPilastro(dis, i), (std::vector<int>{189, 189}));
            const fs::path f = dir / ("pilastrata_" + std::to_string(r + 1) + ".dxf");
            ASSERT_TRUE(t.dxf.WriteDXF(f.string(), false, 4, 12));
            fogli.push_back(f);
        }
    }
    EXPECT_EQ(trovati, 1);

    // The schedule: the two arm ties 189 cm (63.2 x 23.2 cm on their centre
    // lines), no 632 x 632 mm hoop.
    checks::CreaDistinteFerri(e.Modello, nullptr);
    int bracciSchedule = 0, riquadro = 0;
    for (const auto& v : checkdata::LeggiDistintaFerri()) {
        if (v.TipoFerro != checkdata::TDF_StafColonna || v.Ferro.Nv != 5)
            continue;
        float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f;
        for (int k = 1; k <= 4; ++k) {
            const auto& q = v.Ferro.Vertici[static_cast<std::size_t>(k)];
            x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
        }
        const float a = std::min(x1 - x0, y1 - y0), b = std::max(x1 - x0, y1 - y0);
        if (std::fabs(a - 232) < 0.5f && std::fabs(b - 632) < 0.5f) {
            int32_t n = 0;
            for (auto q : v.NumPerPiano) n += q;
            bracciSchedule += n;
            EXPECT_FLOAT_EQ(v.Luce, 189);
        }
        riquadro += std::fabs(a - 632) < 0.5f && std::fabs(b - 632) < 0.5f;
    }
    EXPECT_GT(bracciSchedule, 0);
    EXPECT_EQ(bracciSchedule % 2, 0);
    EXPECT_EQ(riquadro, 0);

    // The concrete bill: the cross's 0.33 m2 and 2.80 m of form per metre
    // of height.
    {
        auto vecchio = vantor::InstallaApriConProgramma([](const fs::path&, bool) { return true; });
        quantities::TContabilita w;
        w.ContabilizzaCls(e.Modello);
        vantor::InstallaApriConProgramma(vecchio);
    }
    std::vector<std::string> riga;
    for (const auto& r : prove::RigheTabelleRtf(e.Base + ".Contabilita Cls.rtf"))
        if (r.size() > 6 && r[2] == std::to_string(filo) && r[4] == std::to_string(tipo))
            riga = r;
    ASSERT_FALSE(riga.empty()) << "cross column not in the concrete bill";
    EXPECT_NEAR(std::stod(riga[5]), 0.33 * luce / 100, 0.0005) << riga[5];
    EXPECT_NEAR(std::stod(riga[6]), 2.80 * luce / 100, 0.0005) << riga[6];

    // The column card: the cross, its bars in the arms, the arms dimensioned.
    int schede = 0;
    for (int k = 0; k < 500; ++k) {
        TSchedaTabPil s;
        try {
            s = CaricaSchedaTabPil(e.Modello, k);
        } catch (const std::exception&) {
            break;
        }
        if (s.Forma != '+')
            continue;
        ++schede;
        ASSERT_EQ(s.Contorno.size(), ContornoCroce.size());
        EXPECT_FLOAT_EQ(s.xmax - s.xmin, 70);
        EXPECT_FLOAT_EQ(s.ymax - s.ymin, 70);
        for (const auto& v : s.Sezioni) {
            EXPECT_EQ(v.Barre.size(), 24u);
            for (const auto& b : v.Barre)
                EXPECT_TRUE(NeiBracci(b.x, b.y, cop + 0.8f + b.Diametro / 20.0f)) << b.x << ", " << b.y;
        }
        ASSERT_EQ(s.Staffe.NumStafSez, 2);
        // The two arm ties listed as one kind by their sides on the centre
        // line (23.2 x 63.2; before the outer 24 x 64) and their 189 cm:
        // 2 (23.2 + 63.2) + 2 x 10 x 0.8 = 188.8.
        const auto tipi = TipiStaffeTabPil(s);
        ASSERT_EQ(tipi.size(), 1u);
        EXPECT_EQ(tipi.front(), "2 \xC3\xB8 8 ( 23.2x63.2  L= 189 )");
        std::vector<float> quote;
        for (const auto& q : s.Quote)
            quote.push_back(q.Valore);
        std::sort(quote.begin(), quote.end());
        EXPECT_EQ(quote, (std::vector<float>{20, 20, 20, 20, 30, 30, 70, 70}));
        TFoglioCroce t;
        DisegnaSchedaTabPil(t.dis, s);
        const fs::path f = dir / ("scheda_" + std::to_string(k + 1) + ".dxf");
        ASSERT_TRUE(t.dxf.WriteDXF(f.string(), false, 4, 12));
        fogli.push_back(f);
    }
    EXPECT_EQ(schede, 1);

    // The formwork plan of the storey above the column: the cross drawn,
    // 3300 of its box's 4900 cm2 (scale-free: area over box).
    {
        drawings::carpenterie::TCarpenteria c(e.Modello);
        c.NomeFileTmp = e.Base;
        c.PianoCorrente = piano;
        ASSERT_EQ(c.GeneraCarpenteria(true), drawings::carpenterie::TCarpenteria::TEsito::Generata);
        int croci = 0;
        for (const auto& en : c.DXFReader1.Disegno().entita) {
            if (en.tipo != vantor::DxfTipo::Polilinea || en.punti.size() != 12)
                continue;
            double x0 = 1e30, x1 = -1e30, y0 = 1e30, y1 = -1e30;
            for (const auto& q : en.punti)
                x0 = std::min(x0, q.X), x1 = std::max(x1, q.X), y0 = std::min(y0, q.Y), y1 = std::max(y1, q.Y);
            if ((x1 - x0) > 0 && std::fabs((x1 - x0) - (y1 - y0)) < 1e-3 * (x1 - x0) &&
                std::fabs(AreaContornoCroce(en.punti) / ((x1 - x0) * (y1 - y0)) - 3300.0 / 4900.0) < 1e-3)
                ++croci;
        }
        EXPECT_GE(croci, 1);
        c.SalvaDisegnoPiano();
        const fs::path f = dir / "carpenteria.dxf";
        fs::copy_file(c.NomeFile(), f, fs::copy_options::overwrite_existing);
        fogli.push_back(f);
    }

    const auto esiti = controllo_dxf::ControllaTutti(fogli);
    for (std::size_t i = 0; i < fogli.size(); ++i)
        if (!esiti[i].saltato) {
            EXPECT_TRUE(esiti[i].ok) << fogli[i] << "\n" << esiti[i].log;
        }
    if (!std::getenv("MOVRA_TIENI_TAVOLE"))
        fs::remove_all(fs::path(e.Base).parent_path());
}
