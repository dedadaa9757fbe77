// Entering the steel strengthening of beam-column joints: the record the
// editor writes is the one the joint check reads (through the check's own
// reader), a value that cannot be stored is refused with its name and the
// model untouched, and each change is one undo that survives the archive.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/model/UConsolidamentiNodi.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/joints/UVerificaNodi.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/Invalidazione.h"
#include "platform/nubrel/ModelloFile.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"

using namespace movra;
using checkdata::TNodoCAM;
using nubrel::TInputMovra;

namespace {

std::unique_ptr<TInputMovra> EsempioNodiCons()
{
    auto m = std::make_unique<TInputMovra>();
    nubrel::CreaEdificioEsempio(*m);
    m->SvuotaStoria();
    return m;
}

std::string ErroreNodiCons(const std::function<void()>& f)
{
    try {
        f();
    } catch (const vantor::EMovra& e) {
        return e.what();
    }
    return "(accettato)";
}

TNodoCAM PiastreNodiCons()
{
    TNodoCAM n;
    n.NumNastriX = n.NumNastriY = 2;
    n.LarghezzaNastro = 5;
    n.SpessoreNastro = 1.5f;
    n.Resistenza = 100;
    n.ftk = 4300;
    n.fyk = 2750;
    n.Piastre = true;
    n.LarghezzaPiastraX = 40;
    n.SpessorePiastraX = 6;
    n.LarghezzaPiastraY = 30;
    n.SpessorePiastraY = 8;
    return n;
}

checkdata::TNodoStru NodoStruCons(int piano, int nodo)
{
    checkdata::TNodoStru n;
    n.Piano = piano;
    n.Nodo = nodo;
    return n;
}

} // namespace

TEST(ConsolidamentiNodi, PiastreLetteDallaVerificaDelNodo)
{
    auto m = EsempioNodiCons();
    const auto nodi = NodiRinforzabili(*m);
    ASSERT_FALSE(nodi.empty());
    // Joints only: no foundation node, every listed node tops a column.
    for (const auto& n : nodi)
        EXPECT_GE(n.Piano, 1) << n.Descrizione;
    const auto [p, k] = std::pair{nodi.front().Piano, nodi.front().Nodo};
    int32_t info = -1;
    m->OnModifica.Sottoscrivi([&](int32_t i, bool) { info = i; });
    ImpostaRinforzoNodo(*m, p, k, PiastreNodiCons());
    // Only the checks read it: the calculation stays current.
    EXPECT_EQ(nubrel::LivelloInvalidazione(info, false), 3);
    const auto l = checks::PiastreNodoModello(*m, NodoStruCons(p, k));
    EXPECT_TRUE(l.Presenti);
    EXPECT_DOUBLE_EQ(l.tx, 6.0);
    EXPECT_DOUBLE_EQ(l.hx, 40.0);
    EXPECT_DOUBLE_EQ(l.ty, 8.0);
    EXPECT_DOUBLE_EQ(l.hy, 30.0);
    EXPECT_DOUBLE_EQ(l.fp, 2750.0);
    EXPECT_TRUE(NodiRinforzabili(*m).front().Rinforzato);
    // A second edit rewrites the node's own record, none is added.
    const int frp = m->GestioneFrp.Conta();
    auto n = PiastreNodiCons();
    n.SpessorePiastraX = 10;
    ImpostaRinforzoNodo(*m, p, k, n);
    EXPECT_EQ(m->GestioneFrp.Conta(), frp);
    EXPECT_DOUBLE_EQ(checks::PiastreNodoModello(*m, NodoStruCons(p, k)).tx, 10.0);
    // Without plates the joint is checked as it stands.
    n.Piastre = false;
    ImpostaRinforzoNodo(*m, p, k, n);
    EXPECT_FALSE(checks::PiastreNodoModello(*m, NodoStruCons(p, k)).Presenti);
    // Survives the archive.
    vantor::TFlussoMemoria f;
    nubrel::ScriviModello(*m, f, nubrel::VersioneModelloCorrente);
    TInputMovra letto;
    f.Posiziona(0);
    nubrel::LeggiModello(f, letto);
    const auto r = RinforzoNodo(letto, p, k);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->NumNastriX, 2);
    EXPECT_FLOAT_EQ(r->SpessorePiastraX, 10.0f);
}

TEST(ConsolidamentiNodi, ValoriRifiutatiEAnnullamento)
{
    auto m = EsempioNodiCons();
    const auto nodi = NodiRinforzabili(*m);
    ASSERT_FALSE(nodi.empty());
    const int p = nodi.front().Piano, k = nodi.front().Nodo;
    struct Caso {
        std::function<void(TNodoCAM&)> guasta;
        const char* atteso;
    } casi[] = {
        {[](TNodoCAM& n) { n.LarghezzaPiastraX = n.LarghezzaPiastraY = 0; }, "larghezza e spessore"},
        {[](TNodoCAM& n) { n.SpessorePiastraY = 0; }, "entrambi"},
        {[](TNodoCAM& n) { n.Piastre = false; n.NumNastriX = n.NumNastriY = 0; }, "né nastri né piastre"},
        {[](TNodoCAM& n) { n.fyk = 6000; }, "\"fyk [daN/cm²]\""},
        {[](TNodoCAM& n) { n.ftk = std::nanf(""); }, "non numerico"},
        {[](TNodoCAM& n) { n.SpessoreNastro = 0; }, "\"Spessore nastri [mm]\""},
    };
    for (const auto& c : casi) {
        auto n = PiastreNodiCons();
        c.guasta(n);
        const std::string e = ErroreNodiCons([&] { ImpostaRinforzoNodo(*m, p, k, n); });
        EXPECT_NE(e.find(c.atteso), std::string::npos) << e;
    }
    EXPECT_EQ(m->GestioneFrp.Conta(), 0);
    EXPECT_FALSE(m->PuoAnnullare());
    // A foundation node is no joint.
    EXPECT_NE(ErroreNodiCons([&] { ImpostaRinforzoNodo(*m, 0, 1, PiastreNodiCons()); }).find("trave-pilastro"),
              std::string::npos);

    // One undo takes the record and the node's link back together.
    ImpostaRinforzoNodo(*m, p, k, PiastreNodiCons());
    EXPECT_EQ(m->GestioneNodi.getNodo(p, k).IdFrp, 1);
    m->Annulla();
    EXPECT_EQ(m->GestioneNodi.getNodo(p, k).IdFrp, 0);
    EXPECT_EQ(m->GestioneFrp.Conta(), 0);
    EXPECT_FALSE(m->PuoAnnullare());
    // Removing it leaves the node as it stood, and one undo gives it back.
    ImpostaRinforzoNodo(*m, p, k, PiastreNodiCons());
    ImpostaRinforzoNodo(*m, p, k, std::nullopt);
    EXPECT_FALSE(RinforzoNodo(*m, p, k).has_value());
    m->Annulla();
    EXPECT_TRUE(RinforzoNodo(*m, p, k).has_value());
}
