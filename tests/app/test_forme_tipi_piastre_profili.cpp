// The plate types edited from the "Struttura" data forms, one table per
// kind: every field checked (the message names row and column), the whole
// table written in one operation that one "Annulla" takes back, types added
// at the end and never removed, and every result made stale. Hand figures:
// riferimenti/tipi_piastre.py.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/model/UFormeDatiStruttura.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/Invalidazione.h"
#include "platform/vantor/Errori.h"

using namespace movra;
using nubrel::TInputMovra;

namespace {

constexpr int GrMuratura = 0, GrCassero = 1, GrOrtotropa = 2, GrXlam = 3;

std::unique_ptr<TInputMovra> ModelloPiastre()
{
    auto m = std::make_unique<TInputMovra>();
    nubrel::CreaEdificioEsempio(*m);
    m->SvuotaStoria();
    return m;
}

std::string ErrorePiastre(const std::function<void()>& f)
{
    try {
        f();
    } catch (const vantor::EMovra& e) {
        return e.what();
    }
    return "(accettato)";
}

// One type of each kind added through the four tables.
void AggiungiUnoPerGruppo(TInputMovra& m)
{
    const std::vector<std::pair<int, std::vector<std::string>>> righe = {
        {GrXlam, {"X-Lam 100", "30/0/3; 40/90/3; 30/0/3"}},
        {GrCassero, {"Cassero 30", "250", "300", "0", "250", "100", "80", "120", "2", "8", "16", "8", "12", "60", ""}},
        {GrOrtotropa, {"Telaio legno", "110000", "3700", "0.4", "6900", "6900", "500", "420", "0", "0"}},
        {GrMuratura, {"Poroton armato", "0"}},
    };
    for (const auto& [g, r] : righe) {
        TTabellaDati t = LeggiFormaDati(m, TFormaDatiStruttura::TipiPiastre, g);
        t.Celle.push_back(r);
        ScriviFormaDati(m, TFormaDatiStruttura::TipiPiastre, t);
    }
}

} // namespace

TEST(FormeTipiPiastre, AggiuntiLettiEAnnullati)
{
    auto m = ModelloPiastre();
    const auto gemello = ModelloPiastre();
    const int n0 = m->TipiMuraturaArmata.numTipi();
    int32_t info = -1;
    m->OnModifica.Sottoscrivi([&](int32_t i, bool) { info = i; });
    AggiungiUnoPerGruppo(*m);
    // Plates enter the solver's sections: every result stale.
    EXPECT_EQ(nubrel::LivelloInvalidazione(info, false), 2);
    ASSERT_EQ(m->TipiMuraturaArmata.numTipi(), n0 + 4);
    const auto& x = m->TipiMuraturaArmata.get_tipo(n0 + 1);
    EXPECT_EQ(x.Tipo, 5);
    ASSERT_EQ(x.Get_Xlam_NumStrati(), 3);
    EXPECT_FLOAT_EQ(x.Get_Xlam_Lam_Spess(2), 40);
    EXPECT_FLOAT_EQ(x.Get_Xlam_Lam_Angolo(2), 90);
    EXPECT_EQ(x.Get_Xlam_Lam_NumMat(3), 3);
    const auto& c = m->TipiMuraturaArmata.get_tipo(n0 + 2);
    EXPECT_EQ(c.Tipo, 2);
    EXPECT_TRUE(c.Cassero.Definito());
    EXPECT_EQ(c.Cassero.IsoLung, 100);
    EXPECT_EQ(c.Cassero.FiOrizMax, 12);
    // The rib's width as typed, its notch left empty: none.
    EXPECT_EQ(c.Cassero.D, 60);
    EXPECT_EQ(c.Cassero.F, 0);
    const auto& o = m->TipiMuraturaArmata.get_tipo(n0 + 3);
    EXPECT_EQ(o.Tipo, 4);
    EXPECT_DOUBLE_EQ(o.Ortotropo[1], 110000);
    EXPECT_DOUBLE_EQ(o.Ortotropo[3], 0.4);
    EXPECT_DOUBLE_EQ(o.Ortotropo[7], 420);
    EXPECT_EQ(m->TipiMuraturaArmata.get_tipo(n0 + 4).Tipo, 0);

    // Read back as typed, under the type's own number.
    const TTabellaDati lx = LeggiFormaDati(*m, TFormaDatiStruttura::TipiPiastre, GrXlam);
    ASSERT_FALSE(lx.Celle.empty());
    EXPECT_EQ(lx.Celle.back()[1], "30/0/3; 40/90/3; 30/0/3");
    EXPECT_EQ(lx.TitoliRighe.back(), "Tipo " + std::to_string(n0 + 1));
    EXPECT_EQ(LeggiFormaDati(*m, TFormaDatiStruttura::TipiPiastre, GrCassero).Celle.back()[5], "100");

    // An edit of an existing type: one operation, taken back by one "Annulla".
    TTabellaDati e = LeggiFormaDati(*m, TFormaDatiStruttura::TipiPiastre, GrOrtotropa);
    e.Celle.back()[1] = "120000";
    ScriviFormaDati(*m, TFormaDatiStruttura::TipiPiastre, e);
    EXPECT_DOUBLE_EQ(m->TipiMuraturaArmata.get_tipo(n0 + 3).Ortotropo[1], 120000);
    m->Annulla();
    EXPECT_DOUBLE_EQ(m->TipiMuraturaArmata.get_tipo(n0 + 3).Ortotropo[1], 110000);
    for (int k = 0; k < 4; ++k)
        m->Annulla();
    EXPECT_TRUE(m->DatiUguali(*gemello));

    // Unchanged table: no operation.
    m->SvuotaStoria();
    ScriviFormaDati(*m, TFormaDatiStruttura::TipiPiastre, LeggiFormaDati(*m, TFormaDatiStruttura::TipiPiastre, GrXlam));
    EXPECT_FALSE(m->PuoAnnullare());
}

TEST(FormeTipiPiastre, ValoriRifiutatiNominanoRigaEColonna)
{
    auto m = ModelloPiastre();
    AggiungiUnoPerGruppo(*m);
    m->SvuotaStoria();
    const int n0 = m->TipiMuraturaArmata.numTipi() - 4;
    const std::string xlam = "Tipo " + std::to_string(n0 + 1);
    const std::string orto = "Tipo " + std::to_string(n0 + 3);
    struct TCaso {
        int gruppo;
        std::size_t colonna;
        std::string valore, messaggio;
    };
    const TCaso casi[] = {
        {GrOrtotropa, 3, "1.5", "\"ν12\" di " + orto},
        // ν12² E2/E1 = 0.16 * 1000000/110000 = 1.4545 > 1 (riferimenti/tipi_piastre.py)
        {GrOrtotropa, 2, "1000000", "non ammissibile"},
        {GrOrtotropa, 0, "  ", "Manca il nome"},
        {GrXlam, 1, "30/0/3; 40/90/3", "numero dispari"},
        {GrXlam, 1, "30/0/3; 40/90/3; 20/0/3", "non è simmetrico: lo strato 1 e lo strato 3"},
        {GrXlam, 1, "30/0/3; 40/90/11; 30/0/3", "classe del legno dello strato 2 di " + xlam},
        {GrXlam, 1, "30/0; 40/90/3; 30/0/3", "strato 1 di " + xlam},
        {GrXlam, 0, "Telaio legno", "già usato"},
        // web (250 - 2*130)/3 = -3.3 mm: no web (riferimenti/tipi_piastre.py)
        {GrCassero, 5, "130", "non valido: lunghezza del blocco"},
        {GrCassero, 8, "3", "\"Barre per nucleo (1-2)\""},
        // notches 2 x 200 = 400 mm deep in a course of 250: no rib left
        {GrCassero, 14, "200", "non valido: tacche della nervatura"},
        {GrMuratura, 1, "5", "è di un altro gruppo"},
    };
    for (const auto& c : casi) {
        TTabellaDati t = LeggiFormaDati(*m, TFormaDatiStruttura::TipiPiastre, c.gruppo);
        ASSERT_FALSE(t.Celle.empty());
        t.Celle.back()[c.colonna] = c.valore;
        const std::string err = ErrorePiastre([&] { ScriviFormaDati(*m, TFormaDatiStruttura::TipiPiastre, t); });
        EXPECT_NE(err.find(c.messaggio), std::string::npos) << c.valore << " -> " << err;
        EXPECT_FALSE(m->PuoAnnullare()) << c.valore;
    }
    // A type in use by position is never removed.
    TTabellaDati t = LeggiFormaDati(*m, TFormaDatiStruttura::TipiPiastre, GrXlam);
    t.Celle.pop_back();
    t.TitoliRighe.pop_back();
    EXPECT_NE(ErrorePiastre([&] { ScriviFormaDati(*m, TFormaDatiStruttura::TipiPiastre, t); }).find("non si può eliminare"),
              std::string::npos);
    EXPECT_FALSE(m->PuoAnnullare());
}
