// The model's national-annex (DAN) type: kept in its own section of the
// model file, read back as written; a file without the section opens on the
// program's default type; a damaged section refuses the file and leaves the
// model in memory as it was. Changes are one undo group each, also when the
// program's window gives them.
#include <gtest/gtest.h>

#include "platform/nubrel/CartellaProva.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/ModelloFile.h"
#include "platform/vantor/Errori.h"

using namespace nubrel;
namespace fs = std::filesystem;

namespace {

// A type unlike the default in every kind of place: the switch, used
// factors of each block, and an unused place of a spread-foundation set.
vantor::TDatiDAN TipoProvaDAN()
{
    vantor::TDatiDAN d = vantor::DatiDANPredefiniti();
    d.SoloApproccio2 = true;
    d.Gruppi[1][2] = 1.5f;   // M2, cu
    d.Gruppi[3][0] = 1.4f;   // spread foundations R2, bearing capacity
    d.Gruppi[8][0] = 1.6f;   // piles R4, base
    d.Gruppi[3][3] = 7.25f;  // unused place, kept as it is
    return d;
}

std::vector<uint8_t> ByteDelModello(const TInputMovra& m)
{
    vantor::TFlussoMemoria f;
    ScriviModello(m, f, VersioneModelloCorrente);
    return f.Dati();
}

// The file's sections as (tag, content); the header is magic, format and
// model version.
constexpr std::size_t LunghezzaTestata = 13 + 4 + 4;
struct TSezioneFile {
    int32_t tag;
    std::vector<uint8_t> dati;
};
std::vector<TSezioneFile> SezioniDelFile(const std::vector<uint8_t>& b)
{
    std::vector<TSezioneFile> r;
    std::size_t p = LunghezzaTestata;
    while (p < b.size()) {
        int32_t tag;
        int64_t len;
        std::memcpy(&tag, &b[p], 4);
        std::memcpy(&len, &b[p + 4], 8);
        p += 12;
        r.push_back({tag, std::vector<uint8_t>(b.begin() + static_cast<long>(p), b.begin() + static_cast<long>(p + len))});
        p += static_cast<std::size_t>(len);
    }
    return r;
}
std::vector<uint8_t> FileDaSezioni(const std::vector<uint8_t>& originale, const std::vector<TSezioneFile>& sezioni)
{
    std::vector<uint8_t> b(originale.begin(), originale.begin() + LunghezzaTestata);
    for (const auto& s : sezioni) {
        const int64_t len = static_cast<int64_t>(s.dati.size());
        const auto* t = reinterpret_cast<const uint8_t*>(&s.tag);
        const auto* l = reinterpret_cast<const uint8_t*>(&len);
        b.insert(b.end(), t, t + 4);
        b.insert(b.end(), l, l + 8);
        b.insert(b.end(), s.dati.begin(), s.dati.end());
    }
    return b;
}
// The file with the DAN section replaced (or dropped when `nuovo` is null).
std::vector<uint8_t> ConSezioneDAN(const std::vector<uint8_t>& b, const std::vector<uint8_t>* nuovo)
{
    std::vector<TSezioneFile> s;
    for (auto& x : SezioniDelFile(b)) {
        if (x.tag != TagModello::TipologieDAN)
            s.push_back(x);
        else if (nuovo)
            s.push_back({x.tag, *nuovo});
    }
    return FileDaSezioni(b, s);
}
std::vector<uint8_t> SezioneDAN(const std::vector<uint8_t>& b)
{
    for (auto& x : SezioniDelFile(b))
        if (x.tag == TagModello::TipologieDAN)
            return x.dati;
    ADD_FAILURE() << "nessuna sezione DAN";
    return {};
}

void ScriviFileModello(const fs::path& base, std::vector<uint8_t> b)
{
    vantor::TFlussoMemoria f(std::move(b));
    f.SalvaSuFile(base.string() + SuffissoFileModello);
}

} // namespace

TEST(TipologieDAN, SalvateERilette)
{
    const fs::path dir = CartellaProva("nubrel_dan_rilette");
    TInputMovra m;
    CreaEdificioEsempio(m);
    EXPECT_EQ(m.EditorTipologieDAN.getTipoDefault(), vantor::DatiDANPredefiniti());
    m.ModificaTipoDefaultDAN(TipoProvaDAN());
    m.SalvaFile(dir / "Archivio.mvq");

    // Section layout: version 1, the switch, then 36 Singles group by group.
    vantor::TFlussoMemoria f;
    f.CaricaDaFile(dir / "Archivio.mvq.Modello");
    const auto s = SezioneDAN(f.Dati());
    ASSERT_EQ(s.size(), 4u + 1u + 36u * 4u);
    int32_t versione;
    float m2cu, inutilizzato;
    std::memcpy(&versione, &s[0], 4);
    std::memcpy(&m2cu, &s[5 + (1 * 4 + 2) * 4], 4);
    std::memcpy(&inutilizzato, &s[5 + (3 * 4 + 3) * 4], 4);
    EXPECT_EQ(versione, 1);
    EXPECT_EQ(s[4], 1);
    EXPECT_EQ(m2cu, 1.5f);
    EXPECT_EQ(inutilizzato, 7.25f);

    TInputMovra letto;
    bool conv = true;
    int esito = -1;
    ASSERT_TRUE(letto.ApriFile(dir / "Archivio.mvq", true, conv, esito)) << letto.MessaggioApertura();
    EXPECT_EQ(esito, 0);
    EXPECT_EQ(letto.EditorTipologieDAN.getTipoDefault(), TipoProvaDAN());
    letto.DatiGenModello.StrutturaDatiGenerali.Stati.VersioneLetta = m.DatiGenModello.StrutturaDatiGenerali.Stati.VersioneLetta;
    EXPECT_TRUE(letto.DatiUguali(m));
    // A new archive starts again from the default type.
    letto.nuovoFile(false);
    EXPECT_EQ(letto.EditorTipologieDAN.getTipoDefault(), vantor::DatiDANPredefiniti());
}

TEST(TipologieDAN, FileSenzaSezioneApreConIlTipoPredefinito)
{
    const fs::path dir = CartellaProva("nubrel_dan_senza");
    TInputMovra m;
    CreaEdificioEsempio(m);
    const auto senza = ConSezioneDAN(ByteDelModello(m), nullptr);
    ScriviFileModello(dir / "A", senza);

    TInputMovra letto;
    letto.ModificaTipoDefaultDAN(TipoProvaDAN()); // what was open before
    bool conv = true;
    int esito = -1;
    ASSERT_TRUE(letto.ApriFile(dir / "A", true, conv, esito)) << letto.MessaggioApertura();
    EXPECT_EQ(esito, 0);
    EXPECT_EQ(letto.EditorTipologieDAN.getTipoDefault(), vantor::DatiDANPredefiniti());
    letto.DatiGenModello.StrutturaDatiGenerali.Stati.VersioneLetta = m.DatiGenModello.StrutturaDatiGenerali.Stati.VersioneLetta;
    EXPECT_TRUE(letto.DatiUguali(m));
}

TEST(TipologieDAN, SezioneGuastaRifiutaIlFileENonToccaIlModello)
{
    const fs::path dir = CartellaProva("nubrel_dan_guaste");
    TInputMovra sorgente;
    CreaEdificioEsempio(sorgente);
    const auto buoni = ByteDelModello(sorgente);
    const auto sezione = SezioneDAN(buoni);

    auto conFattore = [&](std::size_t gruppo, std::size_t posto, float v) {
        auto s = sezione;
        std::memcpy(&s[5 + (gruppo * 4 + posto) * 4], &v, 4);
        return s;
    };
    auto conVersione = [&](int32_t v) {
        auto s = sezione;
        std::memcpy(&s[0], &v, 4);
        return s;
    };
    struct Caso {
        const char* nome;
        std::vector<uint8_t> sezione;
        const char* testo;
    };
    const Caso casi[] = {
        {"Tronca", std::vector<uint8_t>(sezione.begin(), sezione.begin() + 100), "danneggiato"},
        {"Vuota", {}, "danneggiato"},
        {"Lunga", [&] { auto s = sezione; s.push_back(0); return s; }(), "danneggiato"},
        {"VersioneZero", conVersione(0), "danneggiato"},
        {"Recente", conVersione(2), "versione più recente"},
        {"SottoUno", conFattore(7, 1, 0.9f), "dati non validi (coefficienti parziali DAN)"},
        {"Zero", conFattore(0, 0, 0.0f), "dati non validi (coefficienti parziali DAN)"},
        {"Enorme", conFattore(6, 3, 1e30f), "dati non validi (coefficienti parziali DAN)"},
        {"NaN", conFattore(2, 0, std::numeric_limits<float>::quiet_NaN()), "dati non validi (coefficienti parziali DAN)"},
        {"NaNInutilizzato", conFattore(4, 2, std::numeric_limits<float>::quiet_NaN()),
         "dati non validi (coefficienti parziali DAN)"},
    };
    // The model open when the damaged file is asked for, with a type of its own.
    TInputMovra aperto;
    CreaEdificioEsempio(aperto);
    aperto.InserisciMuro(1, 2, 1, 25, 0, 1);
    aperto.ModificaTipoDefaultDAN(TipoProvaDAN());
    const auto prima = ByteDelModello(aperto);
    for (const auto& c : casi) {
        const auto file = ConSezioneDAN(buoni, &c.sezione);
        ScriviFileModello(dir / c.nome, file);
        bool conv = true;
        int esito = -1;
        EXPECT_FALSE(aperto.ApriFile(dir / c.nome, true, conv, esito)) << c.nome;
        EXPECT_EQ(esito, 2) << c.nome;
        EXPECT_NE(aperto.MessaggioApertura().find(c.testo), std::string::npos) << c.nome << ": " << aperto.MessaggioApertura();
        EXPECT_EQ(ByteDelModello(aperto), prima) << c.nome;
        // The file is left as it was, for a later program or a repair.
        vantor::TFlussoMemoria f;
        f.CaricaDaFile(dir / (std::string(c.nome) + ".Modello"));
        EXPECT_EQ(f.Dati(), file) << c.nome;
    }
    // The reader's own errors are the typed ones.
    vantor::TFlussoMemoria recente(ConSezioneDAN(buoni, &casi[4].sezione));
    TInputMovra x;
    EXPECT_THROW(LeggiModello(recente, x), vantor::EVersioneFile);
}

TEST(TipologieDAN, ModificaInUnGruppoAnnullabile)
{
    TInputMovra m;
    CreaEdificioEsempio(m);
    m.SvuotaStoria();
    std::vector<int32_t> avvisi;
    m.OnModifica.Sottoscrivi([&](int32_t info, bool ultima) {
        if (ultima)
            avvisi.push_back(info);
    });
    m.ModificaTipoDefaultDAN(TipoProvaDAN());
    ASSERT_EQ(avvisi.size(), 1u);
    // Data read only by the checks: the calculation stays valid.
    EXPECT_EQ(avvisi[0], GetEventoModifica_Info(CodiceElemento::DatiVerifica, CodiceOperazione::ModificatoUno));
    EXPECT_EQ(m.EditorTipologieDAN.getTipoDefault(), TipoProvaDAN());
    m.Annulla();
    EXPECT_EQ(m.EditorTipologieDAN.getTipoDefault(), vantor::DatiDANPredefiniti());
    m.Ripeti();
    EXPECT_EQ(m.EditorTipologieDAN.getTipoDefault(), TipoProvaDAN());

    // Factors out of range are refused and nothing changes.
    for (float v : {0.99f, 10.5f, std::numeric_limits<float>::infinity()}) {
        auto d = TipoProvaDAN();
        d.Gruppi[5][3] = v;
        EXPECT_THROW(m.ModificaTipoDefaultDAN(d), vantor::EMovra) << v;
    }
    EXPECT_EQ(m.EditorTipologieDAN.getTipoDefault(), TipoProvaDAN());
    EXPECT_EQ(avvisi.size(), 3u); // the change, its undo and its redo
}

TEST(TipologieDAN, FinestraDelModello)
{
    TInputMovra m;
    CreaEdificioEsempio(m);
    m.SvuotaStoria();
    // Without a window the command does nothing.
    EXPECT_FALSE(m.visualizzaEditorTipologieDAN());

    vantor::TDatiDAN mostrato;
    bool ok = false;
    std::function<void(vantor::TDatiDAN&)> modifica;
    m.FinestraEditorTipologieDAN = [&](vantor::TDatiDAN& d) {
        mostrato = d;
        if (modifica)
            modifica(d);
        return ok;
    };
    // Cancel after an edit: nothing stored, no undo group.
    modifica = [](vantor::TDatiDAN& d) { d.Gruppi[0][0] = 1.1f; };
    EXPECT_FALSE(m.visualizzaEditorTipologieDAN());
    EXPECT_EQ(mostrato, vantor::DatiDANPredefiniti());
    EXPECT_EQ(m.EditorTipologieDAN.getTipoDefault(), vantor::DatiDANPredefiniti());
    EXPECT_FALSE(m.PuoAnnullare());
    // OK without changes: no undo group either.
    ok = true;
    modifica = nullptr;
    EXPECT_FALSE(m.visualizzaEditorTipologieDAN());
    EXPECT_FALSE(m.PuoAnnullare());
    // OK with changes: stored as one group.
    modifica = [](vantor::TDatiDAN& d) { d = TipoProvaDAN(); };
    EXPECT_TRUE(m.visualizzaEditorTipologieDAN());
    EXPECT_EQ(m.EditorTipologieDAN.getTipoDefault(), TipoProvaDAN());
    ASSERT_TRUE(m.PuoAnnullare());
    m.Annulla();
    EXPECT_FALSE(m.PuoAnnullare());
    EXPECT_EQ(m.EditorTipologieDAN.getTipoDefault(), vantor::DatiDANPredefiniti());
    // The window shows what the model holds.
    m.Ripeti();
    modifica = nullptr;
    m.visualizzaEditorTipologieDAN();
    EXPECT_EQ(mostrato, TipoProvaDAN());
}
