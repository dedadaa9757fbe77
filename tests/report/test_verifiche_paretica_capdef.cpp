// The deformation-capacity table of the dissipative RC walls: the walls on
// a raft after the walls' check run (whose design writes no
// deformation-capacity check, so the table is absent), then two walls'
// base sections given a deformation-capacity block of their own: the
// table prints, for each, one row from its first section with the axial
// force, the moment in daN·m, demand and capacity in rad with five
// decimals, the factor ("-" for the no-demand sentinel) and the outcome of
// the block's code; a damage pass, where the chapter writes one, repeats
// the same rows.
#include <gtest/gtest.h>

#include "support/copia_file.h"
#include "platform/vantor/Formato.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "EsempioRelazione.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/walls/UProgettoPareti.h"
#include "checks/walls/UVerificaPareteAperture.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "checks/run/UVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "report/UScriviRelazione.h"
#include "report/results/URelazione_Calcolo.h"

namespace fs = std::filesystem;

namespace test_verifiche_paretica_capdef {

std::string FmtCapDef(const char* f, double v)
{
    char b[64];
    std::snprintf(b, sizeof b, vantor::PrecisioneFissaPredefinita(f).c_str(), v); // the report's "%f": two decimals
    return b;
}

void SingleCapDef(uint8_t* p, std::size_t o, float v) { std::memcpy(p + o, &v, sizeof v); }
float SingleCapDefLetto(const uint8_t* p, std::size_t o)
{
    float v;
    std::memcpy(&v, p + o, sizeof v);
    return v;
}

// The rows of every table titled `titolo`, one list per table.
std::vector<std::vector<std::vector<std::string>>> TabelleCapDef(const std::string& t, const std::string& titolo)
{
    std::vector<std::vector<std::vector<std::string>>> tabelle;
    for (auto a = t.find(titolo); a != std::string::npos; a = t.find(titolo, a + 1)) {
        std::istringstream s(t.substr(a));
        std::string riga;
        std::getline(s, riga);
        bool dati = false, tabella = false;
        std::vector<std::vector<std::string>> righe;
        while (std::getline(s, riga)) {
            if (riga.find('|') == std::string::npos) {
                if (tabella)
                    break;
                continue;
            }
            tabella = true;
            std::vector<std::string> celle;
            std::size_t p = 0;
            for (std::size_t b; (b = riga.find('|', p)) != std::string::npos; p = b + 1)
                celle.push_back(riga.substr(p, b - p));
            if (dati)
                righe.push_back(celle);
            else if (!celle.empty() && celle.back() == "Esito")
                dati = true;
        }
        tabelle.push_back(righe);
    }
    return tabelle;
}

std::string RelazioneCapDef(esempio_test::TEsempioCalcolato& e, const std::string& nome)
{
    report::ImpostaContestoRelazione(e.Modello, e.Calcolo.GetPSefInput(), e.Base, "pareti_capdef");
    report::ImpostazioniRelazione = {};
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    report::RipristinaAlberoParagrafi();
    report::StopRelazione = false;
    for (const auto& v : report::AlberoParagrafi.Voci())
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(v.id)], false);
    for (int id : {143, 144, 1788})
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(id)], true);
    const fs::path rtf = fs::path(e.Base).parent_path() / nome;
    const auto esito = report::CreaRelazioneSuFile(rtf);
    report::ChiudiCalcoliRelazione();
    report::InputMovraRel = nullptr;
    report::SefInputRel.reset();
    EXPECT_TRUE(esito.scritto);
    return TestoDocumentoRtf(rtf);
}

// The walls-on-raft example after the walls' check run, computed once.
esempio_test::TEsempioCalcolato* EsempioCapDef()
{
    static std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    if (e)
        return e->Riuscito ? e.get() : nullptr;
    e = esempio_test::EsempioCondiviso("report_pareti_ca_capdef", true);
    if (!e->Riuscito)
        return nullptr;
    auto& m = e->Modello;
    checkdata::ImpostaNomeFileTmp(e->Base);
    checks::GeneraElementiVerifiche(m, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    {
        checks::TMotoreVerifiche mv(m, e->Base, e->Base + ".calcolazione");
        mv.NumThread = 1;
        mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerPareti, false);
    }
    m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    return e.get();
}

TEST(ParetiCACapacitaDeformazione, RigheDalBloccoDellaSezioneDiBase)
{
    auto* e = EsempioCapDef();
    ASSERT_NE(e, nullptr);
    auto& m = e->Modello;
    const std::string titolo = "Verifica Capacità Deformazione.";
    EXPECT_EQ(RelazioneCapDef(*e, "capdef_assente.rtf").find(titolo), std::string::npos);

    // Two dissipative walls: the first fails (factor 0.8, its code set),
    // the second has no demand (the sentinel factor).
    namespace E = checks::ElemPareteCA;
    namespace B = checks::BloccoCapDefParete;
    struct TAttesa {
        int64_t i;
        float N, M, dom, cap, S;
        uint8_t cod;
    };
    std::vector<TAttesa> attese;
    checkdata::ImpostaNomeFileTmp(e->Base);
    const prove::TCopiaFile copia(e->Base + ".Pareti");
    checkdata::TParete::FileApri(false);
    auto p = std::make_unique<checkdata::TParete>();
    for (int64_t i = 0; i < checkdata::TParete::FileSize() && attese.size() < 2; ++i) {
        p->FileRead(i);
        if (p->Mater != checkdata::MatCA || !p->NewVer || !p->Sismica || !p->New_Slu.Eseguita ||
            p->New_Slu.DatiVer.DOP.empty())
            continue;
        const bool prima = attese.empty();
        const TAttesa a{i, prima ? 123456.5f : 98765.25f, prima ? 2345678.0f : 1000.0f, prima ? 0.00425f : 0.0f,
                        prima ? 0.0034f : 0.01215f, prima ? 0.8f : 100000.0f,
                        prima ? checks::CodPareteCACapacitaDeformazione : uint8_t{0}};
        uint8_t* v = p->New_Slu.DatiVer.DOP[0].data();
        v[E::Effettuate + E::EffCapDef] = 1;
        v[checkdata::TDatiOut_Elem::ByteRisProgEtVer + E::CodCapDef] = a.cod;
        SingleCapDef(v + E::CapDef, B::Nsd, a.N);
        SingleCapDef(v + E::CapDef, B::Msd, a.M);
        SingleCapDef(v + E::CapDef, B::Domanda, a.dom);
        SingleCapDef(v + E::CapDef, B::ThetaU, a.cap);
        SingleCapDef(v + E::CapDef, B::Coeff, a.S);
        p->FileWrite(i);
        attese.push_back(a);
    }
    checkdata::TParete::FileChiudi();
    ASSERT_EQ(attese.size(), 2u);
    const std::string t = RelazioneCapDef(*e, "capdef.rtf");
    const auto tabelle = TabelleCapDef(t, titolo);
    ASSERT_GE(tabelle.size(), 1u) << t;
    for (const auto& x : tabelle)
        EXPECT_EQ(x, tabelle[0]);
    const auto& righe = tabelle[0];
    ASSERT_EQ(righe.size(), 2u);
    checkdata::TParete::FileApri(false);
    for (std::size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const auto& a = attese[k];
        const auto& r = righe[k];
        p->FileRead(a.i);
        ASSERT_EQ(r.size(), 9u);
        EXPECT_EQ(r[0], std::to_string(a.i + 1));
        EXPECT_EQ(r[1], m.DatiGenModello.getNomePiano(p->Piano));
        EXPECT_EQ(r[2], std::to_string(p->Ni) + ", " + std::to_string(p->Nf));
        EXPECT_EQ(r[3], FmtCapDef("%.2f", a.N));
        EXPECT_EQ(r[4], FmtCapDef("%.2f", a.M / 100.0f));
        EXPECT_EQ(r[5], FmtCapDef("%1.5f", a.dom));
        EXPECT_EQ(r[6], FmtCapDef("%1.5f", a.cap));
    }
    checkdata::TParete::FileChiudi();
    // By hand: 2345678 daN·cm is 23456.78 daN·m; 0.00425 rad demand, 0.0034
    // capacity; factor 0.8 and the code set: failed.
    EXPECT_EQ(righe[0][3], "123456.50");
    EXPECT_EQ(righe[0][4], "23456.78");
    EXPECT_EQ(righe[0][5], "0.00425");
    EXPECT_EQ(righe[0][6], "0.00340");
    EXPECT_EQ(righe[0][7], "0.80");
    EXPECT_EQ(righe[0][8], "NV");
    // No demand: the factor prints "-", the check holds.
    EXPECT_EQ(righe[1][7], "-");
    EXPECT_EQ(righe[1][8], "V");
}

// The inclined bars at the base of the piers of a wall with openings: two
// piers' base sections given bundles of 2 φ16 at 50° (Vid = 40458 daN,
// riferimenti/piastre_capacita_condizioni.py); the table prints, for each,
// the bundle, half the section's design shear and Vid, and holds where
// Vid ≥ VEd/2 (NTC 2018 §7.4.4.5.2.2); the first pier's design shear set
// above 2 Vid so that it fails. Absent before, when no pier has any.
TEST(ParetiCACapacitaDeformazione, ArmatureInclinateAllaBaseDeiMaschi)
{
    auto* e = EsempioCapDef();
    ASSERT_NE(e, nullptr);
    const std::string titolo = "Verifica di Resistenza a Taglio delle armature inclinate presenti alla base di pareti "
                               "Tozze SLV";
    namespace X = checks::PezzoMaschioAperture;
    namespace Z = checks::PezzoPareteCA;
    namespace T = checks::PezzoTraveAperture;
    // No pier with inclined bars of its own design first (the walls tied to
    // the raft along their whole base design some).
    checkdata::ImpostaNomeFileTmp(e->Base);
    const prove::TCopiaFile copia(e->Base + ".Pareti");
    checkdata::TParete::FileApri(false);
    {
        auto q = std::make_unique<checkdata::TParete>();
        for (int64_t i = 0; i < checkdata::TParete::FileSize(); ++i) {
            q->FileRead(i);
            if (q->Mater != checkdata::MatCA || !q->NewVer || !q->Sismica || !q->New_Slu.Eseguita)
                continue;
            bool tolte = false;
            auto& dop = q->New_Slu.DatiVer.DOP;
            for (std::size_t k = 0; k + 1 < dop.size(); k += 2) {
                uint8_t* v = dop[k].data();
                if (v[T::Tipo] == T::MarcaTrave && std::fabs(SingleCapDefLetto(v, Z::Z)) < 1e-20f)
                    break;
                if (v[X::Base + X::Marca] == X::MarcaMaschio && v[X::Base + X::BarreFascio] != 0) {
                    v[X::Base + X::BarreFascio] = 0;
                    tolte = true;
                }
            }
            if (tolte)
                q->FileWrite(i);
        }
    }
    checkdata::TParete::FileChiudi();
    EXPECT_EQ(RelazioneCapDef(*e, "inclinate_assenti.rtf").find(titolo), std::string::npos);
    const float vid = 40458.0f;
    struct TAttesa {
        int64_t i;
        float vEd;
    };
    std::vector<TAttesa> attese;
    checkdata::ImpostaNomeFileTmp(e->Base);
    checkdata::TParete::FileApri(false);
    auto p = std::make_unique<checkdata::TParete>();
    for (int64_t i = 0; i < checkdata::TParete::FileSize() && attese.empty(); ++i) {
        p->FileRead(i);
        if (p->Mater != checkdata::MatCA || !p->NewVer || !p->Sismica || !p->New_Slu.Eseguita)
            continue;
        auto& dop = p->New_Slu.DatiVer.DOP;
        // The pier sections stand first, base and top of each pier.
        std::vector<std::size_t> basi;
        for (std::size_t k = 0; k + 1 < dop.size(); k += 2) {
            const uint8_t* v = dop[k].data();
            if (v[T::Tipo] == T::MarcaTrave && std::fabs(SingleCapDefLetto(v, Z::Z)) < 1e-20f)
                break;
            if (v[X::Base + X::Marca] == X::MarcaMaschio && v[checkdata::TDatiOut_Elem::ByteRisProgEtVer + Z::CodDati] == 0)
                basi.push_back(k);
        }
        if (basi.size() < 2)
            continue;
        for (std::size_t j = 0; j < 2; ++j) {
            uint8_t* v = dop[basi[j]].data();
            v[X::Base + X::BarreFascio] = 2;
            v[X::Base + X::FiIncl] = 16;
            SingleCapDef(v + X::Base, X::AngoloIncl, 50.0f);
            SingleCapDef(v + X::Base, X::Vid, vid);
            if (j == 0)
                SingleCapDef(v, Z::VEd, 2.0f * vid + 2.0f);
            attese.push_back({i, SingleCapDefLetto(v, Z::VEd)});
        }
        p->FileWrite(i);
    }
    checkdata::TParete::FileChiudi();
    ASSERT_EQ(attese.size(), 2u) << "nessuna parete con aperture nell'esempio";
    const std::string t = RelazioneCapDef(*e, "inclinate.rtf");
    const auto tabelle = TabelleCapDef(t, titolo);
    ASSERT_EQ(tabelle.size(), 1u) << t;
    const auto& r = tabelle[0];
    ASSERT_EQ(r.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(r[k].size(), 9u); // Parete, Fili, Sez., 5 figures, Esito
        EXPECT_EQ(r[k][0], k == 0 ? std::to_string(attese[k].i + 1) : "");
        EXPECT_EQ(r[k][2], k == 0 ? "M1 Base" : "M2 Base");
        EXPECT_EQ(r[k][3], "2");
        EXPECT_EQ(r[k][4], "16");
        EXPECT_EQ(r[k][5], "50.0");
        EXPECT_EQ(r[k][6], FmtCapDef("%1.0f", 0.5 * std::fabs(attese[k].vEd)));
        EXPECT_EQ(r[k][7], "40458");
        EXPECT_EQ(r[k][8], vid >= 0.5f * std::fabs(attese[k].vEd) ? "V" : "NV");
    }
    EXPECT_EQ(r[0][6], "40459");
    EXPECT_EQ(r[0][8], "NV");
}

} // namespace test_verifiche_paretica_capdef
