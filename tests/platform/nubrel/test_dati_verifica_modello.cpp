// The model data read by the checks before a calculation: saved, read back,
// and absent from older files without harm.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/ModelloFile.h"

using namespace nubrel;

// Helpers and tests in a namespace of their own: the folder's tests build
// as unity batches.
namespace test_dati_verifica {

std::vector<uint8_t> Byte(const TInputMovra& m)
{
    vantor::TFlussoMemoria f;
    ScriviModello(m, f, VersioneModelloCorrente);
    return f.Dati();
}

// The same file without one tagged section, as a program that did not know
// it wrote it.
std::vector<uint8_t> SenzaSezione(const std::vector<uint8_t>& b, int32_t tag)
{
    std::vector<uint8_t> r(b.begin(), b.begin() + 13 + 8);
    std::size_t i = r.size();
    while (i + 12 <= b.size()) {
        int32_t t;
        int64_t len;
        std::memcpy(&t, &b[i], 4);
        std::memcpy(&len, &b[i + 4], 8);
        const std::size_t fine = i + 12 + static_cast<std::size_t>(len);
        if (t != tag)
            r.insert(r.end(), b.begin() + static_cast<std::ptrdiff_t>(i), b.begin() + static_cast<std::ptrdiff_t>(fine));
        i = fine;
    }
    return r;
}

TEST(DatiVerificaModello, SalvatiERiletti)
{
    TInputMovra m;
    CreaEdificioEsempio(m);
    const int w = m.InserisciMuro(1, 2, 1, 25, 4, 1);
    const int v = m.InserisciSolaio(m.Volte, {1, 2, 5}, 1, 0);
    auto& asta = m.GestioneAste.MutElem(1, 1).Asta;
    asta.NonModellata = 1;
    asta.AstaContinuazione = 7;
    auto& muro = m.Muri.MutElem(1, w);
    muro.NumFori = 1;
    muro.Fori[1] = {50, 0, 90, 210};
    muro.ElementiFori[1] = {1, 25, 20, 8, 40};
    muro.ElementiFori[100].FrecciaArco = 1; // the last slot
    muro.Consolidamenti[20] = {2, 1, 2, 3, 4};
    muro.NumCarichiConc = 1;
    muro.CarichiConc[20] = {10, 20, 3000};
    m.Volte.MutElem(1, v).Consolidamenti[10] = {1, 5, 6, 7, 8};
    m.ModificaDatiGenerali([](TStrutturaDatiGenerali& d) {
        d.Regole.RegoleTraviSismiche = 0;
        d.Regole.LimiteLuceAltezzaTravi = 12.5f;
        d.Regole.TipoStrutturaY = {1, 5, 1, 3, 1};
    });
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) { e.ClassificazioneLegno(10) = {2, 1, 1}; });
    vantor2::TSezione s;
    s.Nome = "Magrone";
    s.NumMateriale = 1;
    s.D[1] = 60;
    s.D[2] = 30;
    s.Fondazione = true;
    s.FondNonArmata = true;
    const int t = m.AggiungiTipologia(s);

    vantor::TFlussoMemoria f(Byte(m));
    TInputMovra letto;
    LeggiModello(f, letto);
    EXPECT_TRUE(letto.DatiUguali(m));
    EXPECT_EQ(Byte(letto), Byte(m));
    EXPECT_EQ(letto.GestioneAste.getAsta1(1, 1).AstaContinuazione, 7);
    EXPECT_TRUE(letto.GestioneAste.eNonModellata(1, 1));
    EXPECT_EQ(letto.Muri.getMuro(w, 1).ElementiFori[1].FrecciaArco, 40);
    EXPECT_EQ(letto.Muri.getMuro(w, 1).CarichiConc[20].F, 3000);
    EXPECT_EQ(letto.Volte.getMaglia(v, 1).Consolidamenti[10].Y2, 8);
    EXPECT_EQ(letto.DatiGenModello.StrutturaDatiGenerali.Regole.LimiteLuceAltezzaTravi, 12.5f);
    EXPECT_EQ(letto.DatiGenModello.StrutturaDatiGenerali.Regole.TipoStrutturaY.Sistema, 5);
    EXPECT_EQ(letto.EditorMateriali.ClassificazioneLegno(10).SottoTipo, 1);
    EXPECT_TRUE(letto.EditorTipologie.getFondNonArmata(t));
}

TEST(DatiVerificaModello, FileSenzaRegoleApertoConIDefault)
{
    TInputMovra m;
    CreaEdificioEsempio(m);
    m.ModificaDatiGenerali([](TStrutturaDatiGenerali& d) { d.Regole.LimiteLuceAltezzaTravi = 30; });
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) { e.ClassificazioneLegno(1) = {2, 2, 1}; });
    vantor::TFlussoMemoria f(SenzaSezione(Byte(m), TagModello::Regole));
    TInputMovra letto;
    LeggiModello(f, letto);
    const TRegoleModello predefinite;
    EXPECT_EQ(letto.DatiGenModello.StrutturaDatiGenerali.Regole, predefinite);
    EXPECT_EQ(letto.EditorMateriali.ClassificazioneLegno(1), vantor2::TClassificazioneLegno{});
    // Everything else is read as saved.
    letto.DatiGenModello.StrutturaDatiGenerali.Regole = m.DatiGenModello.StrutturaDatiGenerali.Regole;
    letto.EditorMateriali.ClassificazioneLegno(1) = m.EditorMateriali.ClassificazioneLegno(1);
    EXPECT_TRUE(letto.DatiUguali(m));
}

TEST(DatiVerificaModello, CarichiConcentratiOltreIlLimiteRifiutati)
{
    TInputMovra m;
    CreaEdificioEsempio(m);
    const int w = m.InserisciMuro(1, 2, 1, 25, 4, 1);
    m.Muri.MutElem(1, w).NumCarichiConc = TMur::MaxCarichiConc + 1;
    vantor::TFlussoMemoria f(Byte(m));
    TInputMovra letto;
    try {
        LeggiModello(f, letto);
        FAIL() << "letto un muro con troppi carichi concentrati";
    } catch (const vantor::EFileDanneggiato& e) {
        EXPECT_EQ(e.Messaggio(),
                  "Il file del modello contiene dati non validi (carichi concentrati di un muro) e non può essere letto");
    }
}

} // namespace test_dati_verifica
