// The check sections the section viewer lists for a span and a column of
// the framed example, checked: one item per section the record keeps bars
// for (the span's elements by their sections, the column's foot, middle
// and head), each with the record's bars drawn where the checker laid
// them, and the record's abscissa, forces, safety factor and outcome on
// the sections its result entries come from; an element not checked lists
// nothing and says why; the preselection follows the result window's tab.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/sections/UFerriFacceCampata.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/results/USezioniDiVerifica.h"
#include "checks/run/UVerifiche.h"
#include "checks/sections/UVerificheSLU2.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"

namespace {

esempio_test::TEsempioCalcolato& EsempioVerificato()
{
    static std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    if (!e) {
        e = esempio_test::EsempioCondiviso("sezioni_di_verifica");
        checkdata::ImpostaNomeFileTmp(e->Base);
        checks::GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
        checks::TMotoreVerifiche mv(e->Modello, e->Base, e->Base + ".calcolazione");
        mv.Esegui(false);
    }
    return *e;
}

int Conta(const quarnet::TSezioneNew& s, bool sopra)
{
    int n = 0;
    for (const auto& f : s.Ferri)
        n += (f.Y > 0) == sopra;
    return n;
}

} // namespace

TEST(SezioniDiVerifica, CampataDellEsempioComeIlRecord)
{
    auto& e = EsempioVerificato();
    ASSERT_TRUE(e.Riuscito);
    const auto c = checks::LeggiCampataRisultati(e.Base, 0);
    ASSERT_NE(c->EsitoVerifica, checkdata::EV_None);
    const auto s = checks::SezioniDiVerificaCampataCA(e.Modello, *c);
    EXPECT_EQ(s.Tipo, "Trave");
    EXPECT_EQ(s.Ni, c->Ni);
    EXPECT_EQ(s.Nf, c->Nf);
    const auto tab = checks::LeggiFerriFacceCampata(*c);
    ASSERT_FALSE(tab.empty());
    ASSERT_EQ(s.Sezioni.size(), tab.size() * tab[0].size());
    std::size_t i = 0;
    for (std::size_t el = 0; el < tab.size(); ++el)
        for (std::size_t sz = 0; sz < tab[el].size(); ++sz, ++i) {
            const auto& v = s.Sezioni[i];
            const auto& f = tab[el][sz];
            SCOPED_TRACE(v.Voce);
            EXPECT_EQ(v.Voce, "Elem " + std::to_string(el + 1) + " Sez " + std::to_string(sz + 1));
            EXPECT_EQ(v.Ferri.NumInf, f.NumInf);
            EXPECT_EQ(v.Ferri.NumSup, f.NumSup);
            EXPECT_EQ(v.Ferri.DiamInf, f.DiamInf);
            EXPECT_EQ(v.Ferri.DiamSup, f.DiamSup);
            // The drawing holds exactly the record's bars, each face on its side.
            ASSERT_TRUE(v.Avviso.empty()) << v.Avviso;
            EXPECT_EQ(Conta(v.Disegno, true), f.NumSup);
            EXPECT_EQ(Conta(v.Disegno, false), f.NumInf);
            int tot = 0;
            for (const auto& d : v.Diametri)
                tot += d.NumFer;
            EXPECT_EQ(tot, f.NumSup + f.NumInf);
        }
    // Every result entry the record keeps is on the section it points at,
    // with the record's figures; the outcome is the factor's at two decimals.
    using P = checkdata::TCampataPreFleSLU;
    const auto pf = c->Mat_CA.PreFle(0);
    int trovate = 0;
    float ascissaPrima = -1;
    for (int k = 0; k < 3; ++k) {
        const auto pos = checks::PosizioneEntrataCampata(*c, k);
        ASSERT_TRUE(pos.has_value());
        const auto& v = s.Sezioni[static_cast<std::size_t>(pos->first) * tab[0].size() +
                                  static_cast<std::size_t>(pos->second)];
        const std::size_t o = P::ValResSezTrave + 140 * static_cast<std::size_t>(k);
        for (const auto& r : v.Risultati) {
            if (r.Entrata != k)
                continue;
            ++trovate;
            EXPECT_FLOAT_EQ(r.Ascissa, pf.Get<float>(o + checks::MomRes::Ascissa) != 0
                                           ? pf.Get<float>(o + checks::MomRes::Ascissa)
                                           : pf.Get<float>(P::Xpos + 4 * k));
            EXPECT_FLOAT_EQ(r.CoeffSic, pf.Get<float>(o + checks::MomRes::CoeffSic));
            EXPECT_FLOAT_EQ(r.N, pf.Get<float>(o + checks::MomRes::N));
            EXPECT_FLOAT_EQ(r.Mx, pf.Get<float>(o + checks::MomRes::Mx) / 100.0f);
            EXPECT_EQ(r.Verificata, std::round(r.CoeffSic * 100.0) >= 100.0);
            EXPECT_GE(r.Ascissa, ascissaPrima); // start, middle, end in order along the span
            EXPECT_LE(r.Ascissa, c->Luce + 0.5f);
            ascissaPrima = r.Ascissa;
        }
    }
    EXPECT_EQ(trovate, c->ePremoTbs() ? 2 : 3);
    // The span passed its bending check: no section of it fails.
    if (pf.CodiceSlu(1) == 0 && pf.CodiceSlu(0) == 0) {
        for (const auto& v : s.Sezioni)
            EXPECT_NE(v.Esito(), 1) << v.Voce;
    }
    // The result window's tabs 1..3 select the sections of their entries.
    EXPECT_EQ(checks::SezionePreselezionata(s, 0), 0);
    const auto fine = checks::PosizioneEntrataCampata(*c, 2);
    EXPECT_EQ(checks::SezionePreselezionata(s, 3),
              static_cast<int>(static_cast<std::size_t>(fine->first) * tab[0].size() + fine->second));
    EXPECT_EQ(s.Sezioni[0].Testo[0], "Trave");
    EXPECT_EQ(s.Sezioni[0].Testo[1], "   Nodo Iniz. " + std::to_string(c->Ni));
}

TEST(SezioniDiVerifica, ColonnaDellEsempioComeIlRecord)
{
    auto& e = EsempioVerificato();
    ASSERT_TRUE(e.Riuscito);
    const auto c = checks::LeggiColonnaRisultati(e.Base, 0);
    ASSERT_NE(c->EsitoVerifica, checkdata::EV_None);
    const auto s = checks::SezioniDiVerificaColonnaCA(e.Modello, *c);
    EXPECT_EQ(s.Tipo, "Pilastro");
    EXPECT_EQ(s.Ni, c->Np);
    EXPECT_EQ(s.Nf, c->Nt);
    ASSERT_EQ(s.Sezioni.size(), 3u);
    // Bars by hand from the record's layout: four corners and the
    // intermediate bars of two faces each way.
    const auto a = checks::ArmaturaColonnaCA(*c);
    const int nFerri = 4 + 2 * a.NumLato1 + 2 * a.NumLato2;
    using P = checkdata::TColonnaPreFleSLU;
    const auto pf = c->Mat_CA.PreFle(0);
    float ascissaPrima = -1;
    for (int k = 0; k < 3; ++k) {
        const auto& v = s.Sezioni[static_cast<std::size_t>(k)];
        SCOPED_TRACE(v.Voce);
        EXPECT_EQ(v.Voce, "Elem 1 Sez " + std::to_string(k + 1));
        ASSERT_TRUE(v.Avviso.empty()) << v.Avviso;
        EXPECT_EQ(v.Disegno.NumFerri(), nFerri);
        const auto rif = checks::SezioneColonnaCAVerificata(e.Modello, *c, k).Sezione;
        ASSERT_EQ(v.Disegno.Ferri.size(), rif.Ferri.size());
        for (std::size_t b = 0; b < rif.Ferri.size(); ++b) {
            EXPECT_FLOAT_EQ(v.Disegno.Ferri[b].X, rif.Ferri[b].X);
            EXPECT_FLOAT_EQ(v.Disegno.Ferri[b].Y, rif.Ferri[b].Y);
            EXPECT_EQ(v.Disegno.Ferri[b].DiamNom, rif.Ferri[b].DiamNom);
        }
        const std::size_t o = P::ValResSezTrave + 140 * static_cast<std::size_t>(k);
        if (k == 1 && v.Risultati.empty()) {
            EXPECT_EQ(pf.Get<float>(o + checks::MomRes::CoeffSic), 0.0f); // a middle section not checked
            continue;
        }
        ASSERT_EQ(v.Risultati.size(), 1u);
        const auto& r = v.Risultati[0];
        EXPECT_EQ(r.Entrata, k);
        EXPECT_FLOAT_EQ(r.CoeffSic, pf.Get<float>(o + checks::MomRes::CoeffSic));
        // Shown as the checker sees them: the record keeps tension positive.
        EXPECT_FLOAT_EQ(r.N, -pf.Get<float>(o + checks::MomRes::N));
        const float x = pf.Get<float>(o + checks::MomRes::Ascissa);
        EXPECT_FLOAT_EQ(r.Ascissa, x != 0 ? x : pf.Get<float>(P::Xpos + 4 * k));
        EXPECT_GE(r.Ascissa, ascissaPrima); // foot up to head
        ascissaPrima = r.Ascissa;
        EXPECT_EQ(v.Esito(), r.Verificata ? 0 : 1);
        EXPECT_EQ(r.Verificata, std::round(r.CoeffSic * 100.0) >= 100.0);
    }
    EXPECT_EQ(checks::SezionePreselezionata(s, 3), 2);
}

TEST(SezioniDiVerifica, ElementoNonVerificatoNessunaSezione)
{
    auto& e = EsempioVerificato();
    ASSERT_TRUE(e.Riuscito);
    auto c = checks::LeggiCampataRisultati(e.Base, 0);
    c->EsitoVerifica = checkdata::EV_None;
    const auto s = checks::SezioniDiVerificaCampataCA(e.Modello, *c);
    EXPECT_TRUE(s.Sezioni.empty());
    EXPECT_FALSE(s.Avviso.empty());
    EXPECT_EQ(checks::SezionePreselezionata(s, 2), 0);
    auto p = checks::LeggiColonnaRisultati(e.Base, 0);
    p->EsitoVerifica = checkdata::EV_None;
    EXPECT_TRUE(checks::SezioniDiVerificaColonnaCA(e.Modello, *p).Sezioni.empty());
}

TEST(SezioniDiVerifica, DiametriInOrdineCrescente)
{
    quarnet::TSezioneNew s;
    for (uint8_t d : {20, 12, 20, 16, 12, 20})
        s.Ferri.push_back({0, 0, d, static_cast<float>(d)});
    const auto v = checks::ListaDiametriSezione(s);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0].Diam, 12);
    EXPECT_EQ(v[0].NumFer, 2);
    EXPECT_EQ(v[1].Diam, 16);
    EXPECT_EQ(v[1].NumFer, 1);
    EXPECT_EQ(v[2].Diam, 20);
    EXPECT_EQ(v[2].NumFer, 3);
}
