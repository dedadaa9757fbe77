// Cross-laminated panel check input of a wall of the walls example turned
// into a cross-laminated panel.
#include <gtest/gtest.h>

#include <memory>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/walls/UPreparaXlamInput.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/nubrel/EsempioPareti.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Tipologie.h"

using namespace checkdata;

namespace {

// One quadrilateral plate on the wall's lower corners and 100 cm up.
class TPiastraProva : public IRisultatiPiastre {
public:
    // Corners in node order, filled by the test before the object is handed over; until then they
    // hold no defined values.
    std::array<std::array<double, 3>, 4> nodi;
    int NumNodi() const override { return 4; }
    // Node numbers start at 1 and the array at 0, hence n - 1: node 4 is nodi[3]. There is no
    // range check.
    std::array<double, 3> Nodo(int n) const override { return nodi[std::size_t(n - 1)]; }
    int NumPiastre() const override { return 1; }
    int ElementoModello(int) const override { return 7; }
    std::vector<std::vector<int>> ElementiPiastra(int) const override { return {{1, 2, 3, 4}}; }
    // The same eight values at all four nodes. The first is the condition number, so condition 2
    // gives {2, 2, 3, 4, 5, 6, 7, 8}.
    std::vector<std::array<std::array<double, 8>, 4>> getDiagPiastra(int, int c, int) const override
    {
        std::array<std::array<double, 8>, 4> e{};
        for (auto& v : e)
            v = {double(c), 2, 3, 4, 5, 6, 7, 8};
        return {e};
    }
    // The inner braces zero the whole element: one element, four nodes, no displacement in any
    // condition.
    std::vector<std::array<std::array<double, 6>, 4>> getDefoPiastra(int, int, int) const override
    {
        return {std::array<std::array<double, 6>, 4>{}};
    }
};

} // namespace

TEST(PreparaXlamInput, ParetePannelloDalModello)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    nubrel::CreaEdificioPareti(*m);
    int piano = -1, num = 0;
    // Stops at the first level that holds walls and takes its wall 1. With none, piano stays -1
    // and the assertion below ends the test before it is used as a level.
    for (int s = 0; s <= nubrel::MaxPiani && piano < 0; ++s)
        if (m->Muri.numElementi(s) > 0)
            piano = s, num = 1;
    ASSERT_GE(piano, 0);
    m->EditorMateriali.Generico(vantor2::TTipoMateriale::Legno, 1) = {"GL24h", 240, 0, 115000, 0, 0, 420, true};
    vantor2::TTipoMuraturaArmata t;
    t.Nome = "XLAM 100";
    t.Tipo = 5;
    // Thickness, then lay angle: the middle layer must come back below as spessore 40 and orditura
    // 90.
    t.Strati = {{30, 0, 1}, {40, 90, 1}, {30, 0, 1}};
    const int nt = m->TipiMuraturaArmata.Aggiungi(t);
    // A reference into the model, so the type set here, and its reset to 0 at the end, reach the
    // wall that the preparation reads.
    auto& w = m->Muri.MutElem(piano, num);
    w.TipoMuraturaArmata = nt;
    w.IndiceSef[0] = 1;
    auto pref = std::make_unique<TPreferenzeVerifiche>();
    pref->Xlam.Res_R = true;
    pref->Xlam.lim_VD_Istantanea = 300;
    auto p = std::make_unique<TParete>();
    p->Ni = 123, p->Nf = 124, p->Piano = static_cast<uint8_t>(piano);
    p->Elem.SettaLen(1);
    // Entry 1 ties the wall record to the model's wall by global id, level and number.
    p->Elem.Id[1] = {m->Muri.getIdGlobale(piano, num), piano, num};

    TPiastraProva r;
    const double L = std::hypot(w.X2 - w.X1, w.Y2 - w.Y1);
    // The corners run round the plate: start and end at the bottom, then end and start at the top.
    // In the wall's plane node 2 is thus (L, 0) and node 3 (L, 100), as checked below.
    r.nodi = {{{w.X1, w.Y1, w.Z1}, {w.X2, w.Y2, w.Z2}, {w.X2, w.Y2, w.Z2 + 100}, {w.X1, w.Y1, w.Z1 + 100}}};
    TXelpa_Verifiche_Input in;
    PreparaVerificaXlamParete(*m, *pref, *p, &r, in);
    // With a one-digit level this label has 18 characters, so the limit of 20 leaves it whole.
    EXPECT_EQ(in.NomeElem, "Parete 123-124 p." + std::to_string(piano));
    EXPECT_EQ(in.destUso, Xelpa_Parete);
    EXPECT_GE(in.ClasseServ, 1);
    EXPECT_TRUE(in.consideraResistenza[0]);
    EXPECT_FALSE(in.consideraDeformabilita[0]);
    EXPECT_EQ(in.lim[0], 300);
    ASSERT_EQ(in.Laminato.size(), 3u);
    EXPECT_EQ(in.Laminato[1].spessore, 40.0f);
    EXPECT_EQ(in.Laminato[1].orditura, 90.0f);
    EXPECT_EQ(in.mat.Nome, in.Laminato[0].materiale.Nome);
    EXPECT_EQ(in.AzBase.size(), m->DatiGenModello.GetAzioniValide().size());
    EXPECT_FALSE(in.comb.empty());
    // Outline in the wall's plane: its length and height.
    ASSERT_EQ(in.Geometria.ContornoEsterno.Nodi.size(), 4u);
    EXPECT_NEAR(in.Geometria.ContornoEsterno.Nodi[1].x, L, 1e-3);
    EXPECT_EQ(in.Geometria.Fori.size(), std::size_t(w.NumFori));
    // The plate's nodes in the same plane.
    ASSERT_EQ(in.Mesh.Nodi.size(), 4u);
    EXPECT_NEAR(in.Mesh.Nodi[1].x, L, 1e-3);
    EXPECT_NEAR(in.Mesh.Nodi[2].y, 100, 1e-3);
    // Each node holds one set of forces per base action, in the order of AzBase.
    ASSERT_EQ(in.Mesh.SollecitazioniNodi[0].size(), in.AzBase.size());
    EXPECT_EQ(in.Mesh.SollecitazioniNodi[0][0].descrizione, in.AzBase[0].Nome);

    // A long label is cut to 20 characters; a concrete wall is no panel.
    EXPECT_EQ(NomeElementoXlam("Parete 1234-5678 p.12").size(), 20u);
    // Kept last because it changes the shared model: from here on the wall no longer has the panel
    // type.
    w.TipoMuraturaArmata = 0;
    EXPECT_THROW(PreparaVerificaXlamParete(*m, *pref, *p, &r, in), vantor::ERangeError);
}
