// The check-results viewer's picture of the framed example and of the
// walls example, held as the fingerprint of its scene: every face and line
// with its corners, colour, width, pick code, closed-solid flag and order,
// in the solid and the wire view, with plinths (turned and off their line)
// and the joints' boxes. The viewer's drawing takes its geometry from the
// 3D panel's operations; a change of that geometry that moves a pixel
// moves a corner and shows here, while the rounding of a sum (far below a
// thousandth of a millimetre) does not.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/esempio_condiviso.h"
#include "checks/view/UVisualizzatoreVerifiche.h"
#include "platform/vantor2/Strati.h"

using namespace checks;

namespace {

struct TImprontaScena {
    std::size_t Segmenti = 0, Poligoni = 0, Assi = 0, Vertici = 0;
    // Coordinates weighted by their place in the lists (cm).
    double Coordinate = 0, Centri = 0, Spessori = 0, Scatola = 0;
    // Exact: colours, codes and flags weighted by their place.
    uint64_t Colori = 0, Codici = 0, Chiuse = 0, Riempiti = 0;
};

double PesoImpronta(std::size_t i) { return 1.0 + static_cast<double>(i % 97) / 97.0; }

double PuntoImpronta(const corlin::TPunto3& p) { return p[0] + 2 * p[1] + 3 * p[2]; }

TImprontaScena Impronta(const TScenaVisVer& s)
{
    TImprontaScena r;
    r.Segmenti = s.Scena.Segmenti.size();
    r.Poligoni = s.Scena.Poligoni.size();
    r.Assi = s.AssiMovimento.size();
    for (std::size_t i = 0; i < s.Scena.Segmenti.size(); ++i) {
        const auto& g = s.Scena.Segmenti[i];
        const double w = PesoImpronta(i);
        r.Coordinate += w * (PuntoImpronta(g.a) + 0.5 * PuntoImpronta(g.b));
        r.Spessori += w * g.spessore;
        r.Colori += (i + 1) * g.colore;
        r.Codici += (i + 1) * static_cast<uint64_t>(static_cast<uint32_t>(i < s.IdSegmenti.size() ? s.IdSegmenti[i] : -1));
    }
    for (std::size_t i = 0; i < s.Scena.Poligoni.size(); ++i) {
        const auto& f = s.Scena.Poligoni[i];
        const double w = PesoImpronta(i + 13);
        for (std::size_t k = 0; k < f.p.size(); ++k)
            r.Coordinate += w * (1.0 + 0.25 * static_cast<double>(k)) * PuntoImpronta(f.p[k]);
        r.Vertici += f.p.size();
        r.Centri += w * PuntoImpronta(f.Centro);
        r.Colori += (i + 7) * static_cast<uint64_t>(f.colore);
        r.Riempiti += (i + 1) * (f.Riempito ? 1u : 0u);
        r.Codici += (i + 3) * static_cast<uint64_t>(static_cast<uint32_t>(i < s.IdPoligoni.size() ? s.IdPoligoni[i] : -1));
        r.Chiuse += (i + 1) * (i < s.Chiuse.size() ? s.Chiuse[i] : 9u);
    }
    for (std::size_t i = 0; i < s.AssiMovimento.size(); ++i) {
        const auto& g = s.AssiMovimento[i];
        r.Coordinate += PesoImpronta(i + 5) * (PuntoImpronta(g.a) - PuntoImpronta(g.b));
        r.Colori += (i + 11) * g.colore;
    }
    r.Scatola = PuntoImpronta(s.Scena.Minimo) + 7 * PuntoImpronta(s.Scena.Massimo);
    return r;
}

// Printed on a failure, so that a deliberate change of the picture is
// written down as its new figures.
std::string TestoImpronta(const TImprontaScena& r)
{
    char b[512];
    std::snprintf(b, sizeof b,
                  "{%zu, %zu, %zu, %zu, %.10f, %.10f, %.6f, %.10f, %lluull, %lluull, %lluull, %lluull}", r.Segmenti,
                  r.Poligoni, r.Assi, r.Vertici, r.Coordinate, r.Centri, r.Spessori, r.Scatola,
                  static_cast<unsigned long long>(r.Colori), static_cast<unsigned long long>(r.Codici),
                  static_cast<unsigned long long>(r.Chiuse), static_cast<unsigned long long>(r.Riempiti));
    return b;
}

void ConfrontaImpronta(const TScenaVisVer& s, const TImprontaScena& attesa, const char* caso)
{
    const TImprontaScena r = Impronta(s);
    SCOPED_TRACE(std::string(caso) + ": " + TestoImpronta(r));
    EXPECT_EQ(r.Segmenti, attesa.Segmenti);
    EXPECT_EQ(r.Poligoni, attesa.Poligoni);
    EXPECT_EQ(r.Assi, attesa.Assi);
    EXPECT_EQ(r.Vertici, attesa.Vertici);
    EXPECT_NEAR(r.Coordinate, attesa.Coordinate, 1e-4);
    EXPECT_NEAR(r.Centri, attesa.Centri, 1e-4);
    EXPECT_NEAR(r.Spessori, attesa.Spessori, 1e-6);
    EXPECT_NEAR(r.Scatola, attesa.Scatola, 1e-6);
    EXPECT_EQ(r.Colori, attesa.Colori);
    EXPECT_EQ(r.Codici, attesa.Codici);
    EXPECT_EQ(r.Chiuse, attesa.Chiuse);
    EXPECT_EQ(r.Riempiti, attesa.Riempiti);
}

TOpzioniScalaVisVer TutteSpuntateImpronta()
{
    TOpzioniScalaVisVer o;
    o.Spuntate.fill(true);
    return o;
}

// Two plinths on the framed example's ground storey: a footing turned by
// 30° and off its line, and a cap on four piles.
void AggiungiPlintiImpronta(nubrel::TInputMovra& m)
{
    vantor2::TTipologiaPlinti d;
    d.Nome = "Plinto diretto";
    d.NumMatCls = 1;
    d.NumMatAcc = 1;
    d.B = 200;
    d.L = 150;
    d.H = 60;
    nubrel::TPlinto pd;
    pd.Tipo = m.EditorTipologiePlinti.Aggiungi(d);
    pd.Rotazione = 30;
    pd.EccX = 12;
    pd.EccY = -7;
    m.ImpostaPlinto(1, 0, pd);
    vantor2::TTipologiaPlinti t = d;
    t.Nome = "Plinto su pali";
    t.Tipo = 1;
    t.B = t.L = 300;
    t.H = 100;
    t.NumPali = 4;
    t.DiametroPalo = 60;
    t.LunghezzaPalo = 1200;
    nubrel::TPlinto pp;
    pp.Tipo = m.EditorTipologiePlinti.Aggiungi(t);
    m.ImpostaPlinto(2, 0, pp);
}

struct TCasoImpronta {
    const char* Nome;
    bool Solida;
    TImprontaScena Attesa;
};

void ProvaEsempio(esempio_test::TEdificioEsempio edificio, bool q25, const char* cartella,
                  const std::vector<TCasoImpronta>& casi)
{
    auto e = esempio_test::CopiaEsempio(cartella, {edificio, q25, true});
    ASSERT_TRUE(e && e->Riuscito);
    if (edificio == esempio_test::TEdificioEsempio::Telaio)
        AggiungiPlintiImpronta(e->Modello);
    checkdata::ImpostaNomeFileTmp(e->Base);
    TDatiVer dati;
    TSceltaVisVer scelta;
    scelta.Verifica = Vis_Esito_Verifiche;
    scelta.Gruppo = 0;
    CaricaRisultati(e->Base, scelta, false, dati);
    const auto o = TutteSpuntateImpronta();
    const auto sc = AggiornaScalaColori(Vis_Esito_Verifiche, dati, o, TStatoVisVerifiche{});
    for (const auto& c : casi) {
        TOpzioniDisegnoVisVer d;
        d.Solida = c.Solida;
        const auto s = CreaScenaVisVer(e->Modello, e->Base, Vis_Esito_Verifiche, dati, sc, o, d);
        ConfrontaImpronta(s, c.Attesa, c.Nome);
        if (!c.Solida || edificio != esempio_test::TEdificioEsempio::Telaio)
            continue;
        // What the fingerprint holds: the joints' boxes (five faces each,
        // no bottom) and the plinths' (six, code 0 before their check).
        std::size_t giunti = 0, plinti = 0;
        for (std::size_t i = 0; i < s.Scena.Poligoni.size(); ++i) {
            if (s.Chiuse[i] != 1 || !s.Scena.Poligoni[i].Riempito)
                continue;
            TVisVerSelElem f;
            int32_t n = 0;
            DecodificaNumElem(s.IdPoligoni[i], f, n);
            if (s.IdPoligoni[i] > 0 && f == TVisVerSelElem::SelElem_NodiStru)
                ++giunti;
            if (s.IdPoligoni[i] == 0)
                ++plinti;
        }
        EXPECT_GT(giunti, 0u);
        EXPECT_EQ(giunti % 5, 0u);
        EXPECT_EQ(plinti, 12u);
    }
}

} // namespace

TEST(VisualizzatoreImpronta, EsempioTelaio)
{
    ProvaEsempio(esempio_test::TEdificioEsempio::Telaio, true, "visver_impronta_telaio",
                 // The cap's four piles are the 3D panel's cylinders of their
                 // 60 cm (16 sides and two ends each: 72 faces and 4 axes
                 // while turning), no longer four lines.
                 {{"solida", true,
                   {0, 738, 79, 3048, 13554632.8512773272, 2562162.2647531782, 0.000000, 35974.7897644670,
                    1202344105078986ull, 97925507722ull, 422286ull, 272535ull}},
                  // In the wire view the 36 joints are the 3D panel's
                  // spheres (one dot each), no longer filled squares of
                  // 60 cm, which widened the scene's box by 30 cm.
                  {"fil di ferro", false,
                   {211, 0, 0, 0, 972576.0459876009, 0.0000000000, 1409.051546, 35449.7897644670,
                    95765841520896ull, 6393288198ull, 0ull, 0ull}}});
}

TEST(VisualizzatoreImpronta, EsempioPareti)
{
    ProvaEsempio(esempio_test::TEdificioEsempio::Pareti, false, "visver_impronta_pareti",
                 // Each wall with openings is the 3D panel's one face with
                 // them cut out along seams, no longer the pieces between
                 // them: 340 faces become 312.
                 {{"solida", true,
                   {0, 312, 32, 1316, 6683829.6907216515, 1034466.9587628865, 0.000000, 32100.0000000000,
                    219780080681424ull, 15077548732ull, 77872ull, 47697ull}},
                  // The 12 joints as dots in the wire view.
                  {"fil di ferro", false,
                   {172, 0, 0, 0, 932550.4123711344, 0.0000000000, 731.067010, 32200.0000000000,
                    63651749939200ull, 3655918197ull, 0ull, 0ull}}});
}
