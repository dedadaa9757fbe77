// A pier of a wall with openings too narrow for its bars is checked, and
// fails with its code and message; it is never left out of the wall's
// records. Narrower than 1 cm the wall is refused with its own code
// (PareteAperture.GeometriaErrata).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/walls/UVerificaPareteAperture.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "platform/nubrel/Inputmovra.h"

using namespace checks;

namespace {

// No forces on any piece (the check of the shapes alone); the pieces
// asked kept.
class TSollecitazioniNulleMs : public ISollecitazioniMaschi {
public:
    std::vector<TPezzoMaschio> Pezzi;
    void Sollecitazioni(int, corlin::TTipoVerifica, bool, bool, TMatriceSollMaschio&) override {}
    TSollCondizioneMaschio SollecitazioniCondizione(int, int, corlin::TTipoVerifica) override { return {}; }
    void SollecitazioniPezzi(int, const std::vector<TPezzoMaschio>& pezzi, corlin::TTipoVerifica, bool,
                             TMatriceSollMaschio& m) override
    {
        Pezzi = pezzi;
        m.assign(2 * pezzi.size(), std::vector<std::vector<double>>(3, std::vector<double>(7, 0.0)));
    }
};

} // namespace

// A wall 250 x 300 x 20 with two doors 90 x 210, the first from 20, the
// second from 112 to 140: piers 20, 2 to 30 and about 45 cm wide, no
// forces. A pier holds its two end rows of 10 mm bars inside 3 cm covers
// and the 8 mm horizontal bars, 2 cm clear apart (EN 1992-1-1 8.2(2)), from
// 2 (3 + 0.8 + 0.5) + 1 + 2 = 11.6 cm (riferimenti/pareti_aperture_maschi.py):
// the middle pier of 2, 5 and 11.5 cm fails in both its records with its
// code and message; at 11.75 cm and at 30 cm it passes; every pier
// keeps its two element results.
TEST(PareteApertureMaschi, MaschioStrettoVerificatoNonScartato)
{
    auto modello = std::make_unique<nubrel::TInputMovra>();
    TSollecitazioniNulleMs soll;
    TContestoPareti c;
    c.Modello = modello.get();
    c.Sollecitazioni = &soll;
    TDatiPareteCA d;
    d.L = 250;
    d.t = 20;
    d.Copriferro = 3;
    d.fck = 250;
    d.fcd = 141.667;
    d.fyd = 3913;
    d.Classe = 'N';
    for (double x2 : {112.0, 115.0, 121.5, 121.75, 140.0}) {
        const double largo = x2 - 110;
        SCOPED_TRACE("maschio di " + std::to_string(largo) + " cm");
        nubrel::TMur muro;
        muro.X2 = 250;
        muro.Altezza = 300;
        muro.NumFori = 2;
        muro.Fori[1] = {20, 0, 90, 210};
        muro.Fori[2] = {static_cast<float>(x2), 0, 90, 210};
        auto p = std::make_unique<checkdata::TParete>();
        p->NewVer = true;
        p->Mater = checkdata::MatCA;
        std::vector<std::string> msg;
        TRisultatoPareteAperture ris;
        const bool ok = VerificaPareteCAAperture(c, *p, muro, d, 1, corlin::TV_SLV, &msg, &ris);
        ASSERT_EQ(ris.Geometria.Codice, 0);
        ASSERT_EQ(ris.Geometria.Maschi.size(), 3u);
        EXPECT_NEAR(ris.Geometria.Maschi[1].L(), largo, 1e-5); // the model keeps singles
        ASSERT_EQ(ris.Maschi.size(), 6u);
        ASSERT_EQ(p->New_Slu.DatiVer.DOP.size(), 2 * (3 + ris.Geometria.Travi.size()));
        // Two Ø10 rows inside the Ø8 horizontal bars: 2 (3 + 0.8 + 0.5) +
        // 1 + 2 = 11.6 cm.
        const bool stretto = largo < 11.6 - 1e-9;
        EXPECT_DOUBLE_EQ(LarghezzaMinimaMaschioAperture(3, 10, 8), 11.6);
        EXPECT_EQ(ris.Maschi[2].FiVerticali, 10);
        EXPECT_EQ(ok, !stretto);
        EXPECT_EQ(p->EsitoVerifica, stretto ? checkdata::EV_KO : checkdata::EV_OK);
        for (std::size_t k = 0; k < 6; ++k) {
            const bool atteso = !(stretto && k / 2 == 1);
            EXPECT_EQ(ris.Maschi[k].Verificata(), atteso) << k;
            EXPECT_EQ(p->New_Slu.DatiVer.DOP[k].Verificato(), atteso) << k;
            const uint8_t* cod = p->New_Slu.DatiVer.DOP[k].data() + checkdata::TDatiOut_Elem::ByteRisProgEtVer;
            EXPECT_EQ(cod[PezzoPareteCA::CodDati], atteso ? 0 : CodMaschioStretto) << k;
        }
        bool nominato = false;
        for (const auto& m : msg)
            nominato = nominato || (m.find("maschio 2") != std::string::npos &&
                                    m.find(TestoCodicePareteAperture(CodMaschioStretto)) != std::string::npos);
        EXPECT_EQ(nominato, stretto);
        for (const auto& m : msg)
            EXPECT_EQ(m.find("maschio 1"), std::string::npos) << m;
    }
}

// A wall 250 long whose top falls from 300 at its start to 260 at its end
// (the model's DeltaZFin -40), a door 90 x 210 from 80: the top over the
// door's sides is 287.2 and 272.8 cm, so the lintel over it is 62.8 cm
// deep, not the 90 cm of a flat 300 cm top; a window 60 x 95 from 150 at
// 180 (its top 275 over a top of 266.4 at its right side) does not lie in
// the wall and is refused; a top raised by 30 cm all along gives the lintel
// 120 cm (riferimenti/pareti_aperture_maschi.py). A flat top keeps 90.
// The lintel's piece of plate (its forces) reaches the highest top.
TEST(PareteApertureMaschi, ArchitraveSottoLaSommitaInclinata)
{
    auto modello = std::make_unique<nubrel::TInputMovra>();
    TSollecitazioniNulleMs soll;
    TContestoPareti c;
    c.Modello = modello.get();
    c.Sollecitazioni = &soll;
    TDatiPareteCA d;
    d.L = 250;
    d.t = 20;
    d.Copriferro = 3;
    d.fck = 250;
    d.fcd = 141.667;
    d.fyd = 3913;
    d.Classe = 'N';
    struct TCaso {
        const char* nome;
        float dzIni, dzFin;
        std::vector<nubrel::TForoMuro> fori;
        uint8_t codice;
        double altezzaTrave;
    };
    const std::vector<TCaso> casi = {
        {"flat", 0, 0, {{80, 0, 90, 210}}, 0, 90},
        {"falling top", 0, -40, {{80, 0, 90, 210}}, 0, 62.8},
        {"raised top", 30, 30, {{80, 0, 90, 210}}, 0, 120},
        {"window over the falling top", 0, -40, {{80, 0, 40, 210}, {150, 180, 60, 95}}, CodAperturaFuoriParete, 0},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        nubrel::TMur muro;
        muro.X2 = 250;
        muro.Altezza = 300;
        muro.DeltaZIni = k.dzIni;
        muro.DeltaZFin = k.dzFin;
        muro.NumFori = static_cast<int>(k.fori.size());
        for (std::size_t i = 0; i < k.fori.size(); ++i)
            muro.Fori[i + 1] = k.fori[i];
        auto p = std::make_unique<checkdata::TParete>();
        p->NewVer = true;
        p->Mater = checkdata::MatCA;
        std::vector<std::string> msg;
        TRisultatoPareteAperture ris;
        const bool ok = VerificaPareteCAAperture(c, *p, muro, d, 1, corlin::TV_SLV, &msg, &ris);
        EXPECT_EQ(ris.Geometria.Codice, k.codice);
        if (k.codice != 0) {
            EXPECT_FALSE(ok);
            EXPECT_EQ(ris.Geometria.Foro, 1);
            ASSERT_FALSE(msg.empty());
            EXPECT_NE(msg[0].find("apertura 2"), std::string::npos) << msg[0];
            continue;
        }
        ASSERT_EQ(ris.Geometria.Travi.size(), 1u);
        const auto& t = ris.Geometria.Travi[0];
        EXPECT_NEAR(t.Altezza(), k.altezzaTrave, 1e-4);
        // The lintel's record keeps that depth.
        ASSERT_EQ(p->New_Slu.DatiVer.DOP.size(), 6u);
        float h = 0;
        std::memcpy(&h, p->New_Slu.DatiVer.DOP[4].data() + PezzoTraveAperture::Altezza, 4);
        EXPECT_NEAR(h, k.altezzaTrave, 1e-4);
        // Its piece of plate for the forces reaches the highest top: the
        // strip over the door whole.
        ASSERT_EQ(soll.Pezzi.size(), 3u);
        EXPECT_TRUE(soll.Pezzi[2].Trave);
        EXPECT_NEAR(soll.Pezzi[2].ZTesta, 300 + std::max(k.dzIni, k.dzFin), 1e-4);
        EXPECT_NEAR(soll.Pezzi[2].ZBase, 210, 1e-4);
    }
    // The geometry alone: the same lintel from the two heights of the top.
    const auto g = GeometriaPareteAperture(250, 300, 260, {{80, 0, 90, 210}});
    ASSERT_EQ(g.Travi.size(), 1u);
    EXPECT_NEAR(g.Travi[0].ZTesta, 272.8, 1e-9);
    EXPECT_EQ(GeometriaPareteAperture(250, 300, 0, {}).Codice, CodPareteCAGeometriaNulla);
}
