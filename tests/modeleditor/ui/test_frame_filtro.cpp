// "Evidenzia elementi" in the editor offscreen on the framed example: a
// table of choices (section type, material, storey, element kind) against
// the members the drawn scene shows in the filter's red and light grey,
// counted from the model's own records; the choice kept when the button is
// pressed again; the model file untouched.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>

#include "modeleditor/ui/Mod3DTelai.h"
#include "modeleditor/ui/UFrameFiltro.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"

using namespace modeleditor;
using enum TBottoneMod3D;
using enum TTipoElemMod3d;
namespace fs = std::filesystem;

namespace {

std::string ByteFF(const fs::path& f)
{
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace

TEST(FrameFiltro, EvidenziaGliElementiScelti)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "frame_filtro";
    fs::create_directories(dir);
    auto m = std::make_unique<nubrel::TInputMovra>();
    nubrel::CreaEdificioEsempio(*m);
    m->SvuotaStoria();
    m->SalvaFile(dir / "prima");
    TFormMod3D f;
    f.Prepara("esempio", *m);
    f.resize(1100, 800);
    f.show();
    QTest::qWait(10);
    // The members drawn in each colour, by global id.
    auto colorati = [&](uint32_t colore) {
        std::set<int> r;
        for (const auto& o : f.UltimaScena().Oggetti) {
            int32_t id = 0;
            TTipoElemMod3d t = EM_None;
            decodificaIdRef(o.Codice, id, t);
            if (o.Codice > 0 && t == EM_Asta && o.Colore == colore)
                r.insert(id);
        }
        return r;
    };
    // The members a choice means, read from the model's records.
    auto aste = [&](const std::function<bool(int piano, const nubrel::TAstaMovra&)>& scelta) {
        std::set<int> r;
        for (int id = 1; id <= m->GestioneAste.getNumElemsGlob(); ++id) {
            int piano = 0, num = 0;
            nubrel::TAstaMovra a;
            m->GestioneAste.getAstaGlob(id, piano, num, a);
            if (scelta(piano, a))
                r.insert(id);
        }
        return r;
    };
    const bool ok = f.Bottone(TB_Filtro)->isVisible() && f.Bottone(TB_Filtro)->isEnabled();
    ASSERT_TRUE(ok);
    f.Bottone(TB_Filtro)->trigger();
    ASSERT_TRUE(f.FrameFiltro->isVisible());
    EXPECT_EQ(f.FrameFiltro->GroupBox1->title(), "Evidenzia elementi");
    using nubrel::TTipoAsta;
    const struct {
        const char* caso;
        int criterio;
        int valore;          // the item of the value combo
        std::size_t quante;  // by hand: 9 columns on 3 storeys, 12 beams on 4 levels
        std::function<bool(int, const nubrel::TAstaMovra&)> scelta;
    } casi[] = {
        {"type Pilastro 50x50", 0, 0, 27, [](int, const nubrel::TAstaMovra& a) { return a.Sezione == 1; }},
        {"type Trave 30x50", 0, 1, 48, [](int, const nubrel::TAstaMovra& a) { return a.Sezione == 2; }},
        {"concrete", 1, 0, 75, [](int, const nubrel::TAstaMovra&) { return true; }},
        {"steel", 1, 1, 0, [](int, const nubrel::TAstaMovra&) { return false; }},
        {"storey 2", 2, 2, 21, [](int p, const nubrel::TAstaMovra&) { return p == 2; }},
        {"storey 0", 2, 0, 12, [](int p, const nubrel::TAstaMovra&) { return p == 0; }},
        {"columns", 3, 1, 27, [](int, const nubrel::TAstaMovra& a) { return a.TipoAsta == TTipoAsta::Pilastro; }},
        {"beams", 3, 0, 48, [](int, const nubrel::TAstaMovra& a) { return a.TipoAsta == TTipoAsta::Trave; }},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        f.FrameFiltro->CBCriterio->setCurrentIndex(c.criterio);
        f.FrameFiltro->CBValore->setCurrentIndex(c.valore);
        const auto rosse = colorati(ColoreEvidenziato), grigie = colorati(ColoreNormale), scelte = aste(c.scelta);
        EXPECT_EQ(scelte.size(), c.quante);
        EXPECT_EQ(rosse, scelte);
        EXPECT_EQ(rosse.size() + grigie.size(), 75u);
    }
    // Released: the members in their own colours; pressed again: the last
    // choice (beams) is still there.
    EXPECT_TRUE(f.grab().save(QString::fromStdString((dir / "editor_filtro.png").string())));
    f.Bottone(TB_Filtro)->trigger();
    EXPECT_TRUE(colorati(ColoreEvidenziato).empty());
    EXPECT_TRUE(colorati(ColoreNormale).empty());
    f.Bottone(TB_Filtro)->trigger();
    EXPECT_EQ(f.FrameFiltro->CBCriterio->currentIndex(), 3);
    EXPECT_EQ(f.FrameFiltro->CBValore->currentText(), "Travi");
    EXPECT_EQ(colorati(ColoreEvidenziato).size(), 48u);
    f.close();
    m->SalvaFile(dir / "dopo");
    EXPECT_TRUE(ByteFF(dir / "prima.Modello") == ByteFF(dir / "dopo.Modello"));
    EXPECT_FALSE(m->PuoAnnullare());
    fs::remove_all(dir);
}
