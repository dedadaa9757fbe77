// The regional data file of the shared example buildings, calculated and
// checked as the program leaves them: representative members picked as the
// picking window picks them, "Esporta" writes the file, the independent
// reader finds its 23 sections; the storey rows of the geometry section
// carry the centres viewer's stiffnesses and centres, the regularity
// section the regularity check's outcomes, and the picks survive in
// ".DatiSierc".
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "checks/esempio_condiviso.h"
#include "checkdata/preparation/UFunzioniVerifiche.h"
#include "checkdata/records/UBloccoStaffe.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UTimbroVerifiche.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "checks/sections/UBaricentri.h"
#include "checks/walls/UProgettoPareti.h"
#include "checks/walls/UVerificaPareteAperture.h"
#include "modules/sierc/UCompilaSierc.h"
#include "modules/sierc/UModuloSierc.h"
#include "modules/sierc/USceltaSierc.h"
#include "modules/sierc/USiercEsportazioni.h"
#include "modules/sierc/USiercMembri.h"
#include "modules/sierc/UVistaSceltaSierc.h"
#include "platform/corlin/Sef_vincoliinterni.h"

namespace fs = std::filesystem;
using esempio_test::TEdificioEsempio;

namespace {

struct TCasoEsempio {
    const char* nome;
    esempio_test::TVarianteEsempio variante;
};

class SiercEsempi : public ::testing::TestWithParam<TCasoEsempio> {};

int PrimoSelezionabile(const sierc::TVetDatiVer& v)
{
    for (std::size_t i = 1; i < v.size(); ++i)
        if (v[i].Pre)
            return static_cast<int>(i);
    return 0;
}

// Combination `comb` of the life-safety kind summed by hand: each load
// condition's result times the coefficient the model's combination table
// gives the reinforced-concrete structure (group 0, storey 0).
double SommaCondizioni(const nubrel::TInputMovra& m, int comb, const std::function<double(int)>& valore)
{
    double r = 0;
    const int n = static_cast<int>(m.DatiGenModello.GetAzioniValide().size());
    for (int a = 1; a <= n; ++a) {
        const double k = m.DatiGenModello.GetValCombinazione(0, 0, 0, comb, a);
        if (k != 0)
            r += k * valore(a);
    }
    return r;
}

// The first and last solver elements of a model member.
std::pair<int, int> ElementiSef(const nubrel::TInputMovra& m, const corlin::TSefInput& sef, int glob)
{
    const int primo = m.GestioneAste.getAstaGlob(glob).IndiceSef[0];
    int ultimo = primo;
    while (ultimo < sef.NumAste && sef.Aste[static_cast<std::size_t>(ultimo + 1)].AstaModello ==
                                       sef.Aste[static_cast<std::size_t>(primo)].AstaModello)
        ++ultimo;
    return {primo, ultimo};
}

// The module's pages compiled from the example's file: every field the
// compile fills holds the file's value at the place the page reads it from
// (item indices as numbers, storey numbers as integers), the element lists
// count the blocks of their sections, and the print of the pages, turned
// into PDF by LibreOffice, has a page for each category's page.
void ControllaPagineCompilate(const fs::path& file, const std::vector<sierc::TSezioneSierc>& sezioni,
                              const std::string& nome)
{
    sierc::TModuloSierc modulo;
    modulo.Apri(file);
    sierc::TPagineSierc pagine;
    const auto esito = sierc::CompilaPagineSierc(modulo, pagine);
    ASSERT_TRUE(esito.Completata) << esito.Messaggio;
    const auto V = [&](int s, std::size_t i) -> const std::string& {
        return sezioni.at(static_cast<std::size_t>(s)).Valori.at(i);
    };
    struct TCampo {
        const char* controllo;
        int sezione;
        std::size_t indice;
    };
    const TCampo testi[] = {{"Edit1", 0, 0},  {"Edit6", 0, 15}, {"Edit7", 0, 16}, {"Edit8", 0, 17}, {"Edit9", 0, 18},
                            {"Edit10", 1, 0}, {"Edit16", 2, 1}, {"Edit17", 2, 2}, {"Edit18", 2, 3}, {"Edit19", 2, 4},
                            {"Edit27", 3, 8}, {"Edit39", 5, 1}, {"Edit41", 7, 0}, {"Edit42", 7, 1}, {"Edit43", 7, 2},
                            {"Edit44", 7, 3}, {"Edit45", 7, 4}, {"Edit50", 9, 2}, {"Edit51", 9, 3}, {"Edit52", 9, 5},
                            {"Edit53", 9, 6}, {"Edit54", 9, 7}};
    for (const auto& c : testi)
        EXPECT_EQ(pagine.C(c.controllo).Testo, V(c.sezione, c.indice)) << nome << " " << c.controllo;
    const TCampo voci[] = {{"ComboBox22", 0, 1}, {"ComboBox24", 0, 2}, {"ComboBox25", 0, 4}, {"ComboBox26", 0, 14},
                           {"ComboBox27", 1, 1}, {"ComboBox28", 1, 2}, {"ComboBox29", 2, 0}, {"ComboBox31", 2, 6},
                           {"ComboBox32", 3, 0}, {"ComboBox33", 3, 1}, {"ComboBox34", 3, 2}, {"ComboBox37", 3, 9},
                           {"ComboBox38", 3, 10}, {"ComboBox39", 4, 0}, {"ComboBox41", 4, 2}, {"ComboBox43", 4, 4},
                           {"ComboBox44", 4, 9}, {"ComboBox45", 4, 10}, {"ComboBox46", 4, 11}, {"ComboBox3", 8, 13},
                           {"ComboBox4", 8, 14}, {"ComboBox5", 8, 15}, {"ComboBox6", 8, 16}, {"ComboBox7", 9, 0},
                           {"ComboBox8", 9, 1}, {"ComboBox9", 9, 4}};
    for (const auto& c : voci) {
        // A section written without its source (the regularity without its
        // check) leaves its boxes unset.
        if (sezioni.at(static_cast<std::size_t>(c.sezione)).Valori.empty())
            EXPECT_EQ(pagine.C(c.controllo).Voce, -1) << nome << " " << c.controllo;
        else
            EXPECT_EQ(pagine.C(c.controllo).Voce, std::stoi(V(c.sezione, c.indice))) << nome << " " << c.controllo;
    }
    // The storey grids: loads, geometry and displacements, row by row.
    const int fuoriTerra = std::stoi(V(5, 0)) - std::stoi(V(5, 1));
    ASSERT_GT(fuoriTerra, 0) << nome;
    EXPECT_EQ(pagine.C("Edit38").Testo, std::to_string(fuoriTerra));
    int statiSpostamenti = 0;
    for (std::size_t i : {3u, 5u, 7u, 9u})
        statiSpostamenti += V(1, i) == "true" ? 1 : 0;
    const struct {
        const char* griglia;
        int sezione, inizio, colonne;
    } griglie[] = {{"StringGridEx4", 5, 2, 14}, {"StringGridEx10", 7, 5, 12},
                   {"StringGridEx11", 9, 10, 1 + 2 * statiSpostamenti}};
    for (const auto& g : griglie) {
        const auto& righe = pagine.G(g.griglia).Righe;
        ASSERT_EQ(righe.size(), static_cast<std::size_t>(fuoriTerra)) << nome << " " << g.griglia;
        for (int r = 0; r < fuoriTerra; ++r)
            for (int c = 0; c < g.colonne; ++c) {
                const std::string& v = V(g.sezione, static_cast<std::size_t>(g.inizio + g.colonne * r + c));
                EXPECT_EQ(righe[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)],
                          c == 0 ? std::to_string(std::stoi(v)) : v)
                    << nome << " " << g.griglia << " " << r << "," << c;
            }
    }
    // The element lists: one beam type per pair after the five strengths,
    // one column per triple, one wall row per pair.
    EXPECT_EQ(pagine.NumTraviCA, (static_cast<int>(sezioni[10].Valori.size()) - 5) / 2) << nome;
    EXPECT_EQ(pagine.Categorie[11].Voci.size(), static_cast<std::size_t>(pagine.NumTraviCA)) << nome;
    EXPECT_EQ(pagine.NumPilastriCA, static_cast<int>(sezioni[15].Valori.size() / 3)) << nome;
    EXPECT_EQ(pagine.Categorie[12].Voci.size(), sezioni[15].Valori.size() / 3) << nome;
    EXPECT_EQ(pagine.G("StringGridEx17").Righe.size(), sezioni[20].Valori.size() / 2) << nome;
    EXPECT_EQ(pagine.Categorie[13].Presente, !sezioni[20].Valori.empty()) << nome;
    for (const auto& pagina : pagine.VetPagineRV)
        EXPECT_FALSE(pagina.empty()) << nome;

    // Compiled, printed and written back with one value typed: the file
    // keeps every other line byte for byte, the two closing lines after.
    {
        const fs::path copia = file.parent_path() / "riscritto.SIERC";
        fs::copy_file(file, copia, fs::copy_options::overwrite_existing);
        sierc::TModuloSierc m2;
        m2.Apri(copia);
        sierc::TPagineSierc p2;
        m2.CaricamentoDati = true;
        ASSERT_TRUE(sierc::CompilaPagineSierc(m2, p2).Completata) << nome;
        (void)sierc::FogliStampaSierc(p2, m2);
        ASSERT_TRUE(m2.ImpostaTesto(sierc::SezDatiGenerali, 16, "Cosenza"));
        ASSERT_EQ(m2.Chiudi(true), sierc::RisultatoModificheImportate);
        std::ifstream a(file, std::ios::binary), b(copia, std::ios::binary);
        std::vector<std::string> prima, dopo;
        for (std::string r; std::getline(a, r);)
            prima.push_back(r);
        for (std::string r; std::getline(b, r);)
            dopo.push_back(r);
        ASSERT_EQ(dopo.size(), prima.size() + 2) << nome;
        std::vector<std::size_t> cambiate;
        for (std::size_t i = 0; i < prima.size(); ++i)
            if (prima[i] != dopo[i])
                cambiate.push_back(i);
        ASSERT_EQ(cambiate.size(), 1u) << nome << " " << (cambiate.empty() ? std::string() : prima[cambiate[0]]);
        EXPECT_EQ(dopo[cambiate[0]], "Cosenza\r") << nome; // lines end CR LF
        fs::remove(copia);
    }

    const fs::path rtf = file.parent_path() / "pagine_sierc.rtf";
    ASSERT_TRUE(sierc::StampaPagineSierc(pagine, modulo, rtf));
    const fs::path cartella = file.parent_path() / "pdf";
    const std::string conversione = "soffice -env:UserInstallation=file://" + (cartella / "profilo").string() +
                                    " --headless --convert-to pdf --outdir '" + cartella.string() + "' '" +
                                    rtf.string() + "' > /dev/null 2>&1";
    ASSERT_EQ(std::system(conversione.c_str()), 0) << conversione;
    const fs::path pdf = cartella / "pagine_sierc.pdf";
    ASSERT_TRUE(fs::exists(pdf));
    std::unique_ptr<FILE, int (*)(FILE*)> info(popen(("pdfinfo '" + pdf.string() + "'").c_str(), "r"), pclose);
    std::string out;
    char buf[512];
    while (fgets(buf, sizeof buf, info.get()))
        out += buf;
    pclose(info.release());
    const auto pos = out.find("Pages:");
    ASSERT_NE(pos, std::string::npos) << out;
    // Fourteen pages of the categories, each starting on its own sheet.
    EXPECT_GE(std::stoi(out.substr(pos + 6)), 14) << nome;
    // Kept, with the test area, when the tests are asked to keep them.
    if (std::getenv("MOVRA_TIENI_PROVE") == nullptr) {
        fs::remove_all(cartella);
        fs::remove(rtf);
    }
}

} // namespace

TEST_P(SiercEsempi, EsportaFileLettoSezionePerSezione)
{
    auto e = esempio_test::CopiaEsempio(std::string("sierc-") + GetParam().nome, GetParam().variante);
    checkdata::ImpostaNomeFileTmp(e->Base);
    sierc::TSceltaSierc s(e->Modello, &e->Calcolo);
    s.Apri();
    ASSERT_FALSE(s.Combinazioni.SismX.empty());
    ASSERT_FALSE(s.Combinazioni.SismY.empty());
    // The representative members: a beam of the roof, a central column,
    // a seismic wall where there are walls.
    const int trave = PrimoSelezionabile(s.DatiVer[0]);
    const int pilastro = PrimoSelezionabile(s.DatiVer[1]);
    ASSERT_GT(trave, 0);
    EXPECT_TRUE(s.Assegna(sierc::TVisVerSelElem::SelElem_Travi, trave, checkdata::TDatiSierc_TipoElem_CopTraIntX));
    if (pilastro > 0)
        EXPECT_TRUE(s.Assegna(sierc::TVisVerSelElem::SelElem_Pilastri, pilastro, checkdata::TDatiSierc_TipoElem_PilCen));
    // A kind the family does not take is refused on a pickable element.
    EXPECT_FALSE(s.Assegna(sierc::TVisVerSelElem::SelElem_Travi, trave, checkdata::TDatiSierc_TipoElem_Parete));
    // A beam position: the interior column and a corner column of the same
    // storey, an inner span on the first and an end span on the second,
    // neither touching both, picked as the roof's interior beams along x in
    // place of the first beam.
    int angolo = 0, interna = 0, esterna = 0;
    int32_t filoPilastro = 0;
    bool inizioEsterna = false;
    if (pilastro > 0) {
        std::vector<std::pair<int32_t, int>> colonne(1); // column line, top node's storey
        {
            auto c = std::make_unique<checkdata::TColonna>();
            checkdata::TColonna::FileApri(false);
            for (int64_t i = 0; i < checkdata::TColonna::FileSize(); ++i) {
                c->FileRead(i);
                colonne.push_back({c->Filo, c->PNt});
            }
            checkdata::TColonna::FileChiudi();
        }
        std::vector<std::pair<int32_t, int32_t>> campate(1); // start and end nodes
        {
            auto c = std::make_unique<checkdata::TCampata>();
            checkdata::TCampata::FileApri(false);
            for (int64_t i = 0; i < checkdata::TCampata::FileSize(); ++i) {
                c->FileRead(i, true);
                campate.push_back({c->Ni, c->Nf});
            }
            checkdata::TCampata::FileChiudi();
        }
        const auto tocca = [&](std::size_t k, int32_t filo) {
            return campate[k].first == filo || campate[k].second == filo;
        };
        const auto selezionabile = [](const sierc::TVetDatiVer& v, std::size_t k) { return k < v.size() && v[k].Pre; };
        const auto [filoP, pianoP] = colonne.at(static_cast<std::size_t>(pilastro));
        filoPilastro = filoP;
        for (std::size_t a = 1; a < colonne.size() && esterna == 0; ++a) {
            if (!selezionabile(s.DatiVer[1], a) || colonne[a].first == filoP || colonne[a].second != pianoP)
                continue;
            int in = 0, es = 0;
            for (std::size_t k = 1; k < campate.size(); ++k) {
                if (!selezionabile(s.DatiVer[0], k) || (tocca(k, filoP) && tocca(k, colonne[a].first)))
                    continue;
                if (in == 0 && tocca(k, filoP))
                    in = static_cast<int>(k);
                if (es == 0 && tocca(k, colonne[a].first))
                    es = static_cast<int>(k);
            }
            if (in > 0 && es > 0) {
                angolo = static_cast<int>(a), interna = in, esterna = es;
                inizioEsterna = campate[static_cast<std::size_t>(es)].first == colonne[a].first;
            }
        }
        if (GetParam().variante.Edificio == TEdificioEsempio::Telaio)
            ASSERT_GT(esterna, 0) << "nessuna coppia di campate sui pilastri scelti";
        if (esterna > 0) {
            if (trave != interna && trave != esterna)
                EXPECT_TRUE(s.Assegna(sierc::TVisVerSelElem::SelElem_Travi, trave, 0));
            for (const int k : {interna, esterna})
                EXPECT_TRUE(
                    s.Assegna(sierc::TVisVerSelElem::SelElem_Travi, k, checkdata::TDatiSierc_TipoElem_CopTraIntX));
            EXPECT_TRUE(
                s.Assegna(sierc::TVisVerSelElem::SelElem_Pilastri, angolo, checkdata::TDatiSierc_TipoElem_PilAng));
        }
    }
    // The first wall of one piece and the first wall with openings (whose
    // base element is its first pier's).
    int parete = 0, apertura = 0;
    {
        auto par = std::make_unique<checkdata::TParete>();
        checkdata::TParete::FileApri(false);
        for (std::size_t k = 1; k < s.DatiVer[2].size() && (parete == 0 || apertura == 0); ++k) {
            if (!s.DatiVer[2][k].Pre)
                continue;
            par->FileRead(static_cast<int64_t>(k) - 1);
            const auto& dop = par->New_Slu.DatiVer.DOP;
            namespace M = checks::PezzoMaschioAperture;
            const bool maschi = !dop.empty() && dop.front().Get<uint8_t>(M::Base + M::Marca) == M::MarcaMaschio;
            int& scelta = maschi ? apertura : parete;
            if (scelta == 0)
                scelta = static_cast<int>(k);
        }
        checkdata::TParete::FileChiudi();
    }
    for (const int k : {parete, apertura})
        if (k > 0)
            EXPECT_TRUE(s.Assegna(sierc::TVisVerSelElem::SelElem_Pareti, k, checkdata::TDatiSierc_TipoElem_Parete));
    s.Applica(0, 0, 0, 0);
    // The combinations the window offers first, as the code builds them
    // (riferimenti/combinazioni_risultati_sierc.py): 1.3 G1 + 1.5 G2 + 1.5 Q
    // + 1.5·0.5 snow; G1 + G2 + 0.3 Q + E of one direction (with its
    // accidental torsion) + 0.3 E of the other, snow's ψ2 0. Load condition
    // kinds: 1 G1, 14 G2, 2 Q, 4 and 5 seismic x and y, 7 and 8 their
    // torsion, 9 the snow.
    {
        const std::map<int, std::array<double, 3>> attesi = {{1, {1.3, 1, 1}},   {14, {1.5, 1, 1}},
                                                             {2, {1.5, 0.3, 0.3}}, {4, {0, 1, 0.3}},
                                                             {5, {0, 0.3, 1}},   {7, {0, 1, 0.3}},
                                                             {8, {0, 0.3, 1}},   {9, {0.75, 0, 0}}};
        const auto& sef = *e->Calcolo.GetPSefInput();
        const int nAz = static_cast<int>(e->Modello.DatiGenModello.GetAzioniValide().size());
        if (GetParam().variante.Edificio == TEdificioEsempio::Telaio)
            ASSERT_EQ(nAz, 8);
        const std::array<int, 3> comb = {s.Dati.NumCombNoSism, s.Dati.NumCombSismX, s.Dati.NumCombSismY};
        for (int a = 1; a <= nAz; ++a) {
            const int tipo = sef.Azioni.at(static_cast<std::size_t>(a)).Tipo;
            if (!attesi.contains(tipo))
                continue;
            for (std::size_t c = 0; c < 3; ++c)
                EXPECT_NEAR(e->Modello.DatiGenModello.GetValCombinazione(0, 0, 0, comb[c], a), attesi.at(tipo)[c], 1e-6)
                    << "azione " << a << " combinazione " << comb[c];
        }
    }
    // The structure's regularity check as the global checks store it (the
    // check run of the example makes none).
    checks::TdatiStruCA r;
    r.Versione = checks::VersioneCtrlStru;
    r.RegPia.DK.assign(3, {});
    r.RegPia.DM.assign(3, {});
    r.RegPia.Esito = {true, false, true, false};
    r.RegAlt.Esito = {false, true, false, true};
    r.RegAlt.VarMasse = {0, 12, 30};
    r.RegAlt.Rientri = {{0, 0}, {0.4f, 1.25f}};
    r.Salva(e->Base + checks::SuffissoCtrlStru);
    // Stamped as the check run that writes it would have.
    checkdata::RinnovaTimbroFamiglie(e->Base, {checkdata::TFamigliaRecord::ControlliStruttura});
    sierc::TEsitoGenerazioneSierc esito;
    const fs::path file = s.Esporta(esito);
    ASSERT_FALSE(esito.Bloccata);
    ASSERT_TRUE(fs::exists(file));

    // The independent reader.
    const std::string cmd =
        "python3 " MOVRA_SOURCE_DIR "/tests/modules/sierc/riferimenti/sezioni_sierc.py '" + file.string() + "'";
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(cmd.c_str(), "r"), pclose);
    std::string out;
    char buf[512];
    while (fgets(buf, sizeof buf, p.get()))
        out += buf;
    ASSERT_EQ(pclose(p.release()), 0) << out;
    const auto sezioni = sierc::LeggiSezioniSierc(sierc::LeggiRigheFile(file));
    ASSERT_EQ(sezioni.size(), 23u);
    ControllaPagineCompilate(file, sezioni, GetParam().nome);

    // Geometry: one row of twelve per storey, stiffnesses and centres as the
    // centres viewer gives them.
    const auto& geo = sezioni[7].Valori;
    const auto bar = checks::CalcolaBaricentri(*e->Calcolo.GetPSefInput(), e->Calcolo);
    const int R = bar.NumPianiUsati();
    ASSERT_GT(R, 0);
    ASSERT_GE(geo.size(), static_cast<std::size_t>(5 + 12 * R));
    int confrontati = 0;
    double massaTotale = 0;
    for (int k = 1; k <= R; ++k) {
        const auto& b = bar.Piani[static_cast<std::size_t>(k)];
        const std::size_t o = 5 + 12 * static_cast<std::size_t>(k - 1);
        EXPECT_EQ(geo[o], std::to_string(k));
        if (!b.Calcolato)
            continue;
        ++confrontati;
        // The seismic mass in tonnes (daN·s²/cm), the solver's mass of the
        // floor: the frame's floors move their whole weight W/g, as the
        // centres viewer gives it (riferimenti/pesi_piani_sierc.py: 122.50,
        // 122.50 and 82.34 t); the walls' floors less than theirs, the
        // walls' mesh between the floors moving apart.
        const double massa = std::stod(geo[o + 4]);
        if (std::string(GetParam().nome) == "telaio") {
            EXPECT_EQ(geo[o + 4], sierc::FmtF(b.PesoW / bar.Gravita)) << k;
            const char* masseTelaio[] = {"122.50", "122.50", "82.34"};
            ASSERT_LE(k, 3);
            EXPECT_EQ(geo[o + 4], masseTelaio[k - 1]) << k;
        } else
            EXPECT_LE(massa, b.PesoW / bar.Gravita + 0.005) << k;
        EXPECT_GT(massa, 0.5 * b.PesoW / bar.Gravita) << k;
        massaTotale += massa;
        EXPECT_EQ(geo[o + 5], sierc::FmtF(b.KX)) << k;
        EXPECT_EQ(geo[o + 6], sierc::FmtF(b.KY)) << k;
        EXPECT_EQ(geo[o + 7], sierc::FmtF(b.KT / 10000)) << k;
        EXPECT_EQ(geo[o + 8], sierc::FmtF(b.CentroMasse.X / 100)) << k;
        EXPECT_EQ(geo[o + 9], sierc::FmtF(b.CentroMasse.Y / 100)) << k;
        EXPECT_EQ(geo[o + 10], sierc::FmtF(b.CentroRigidezze.X / 100)) << k;
        EXPECT_EQ(geo[o + 11], sierc::FmtF(b.CentroRigidezze.Y / 100)) << k;
    }
    EXPECT_GT(confrontati, 0);

    // Seismic input: the site's rows (SLD and SLV at least) with their 100
    // points; the strata column under the deepest foundation written row by
    // row. The walls example stands on its raft; the shared frame fixture is
    // the building made in code without the archive's plinths, and its
    // ground beams are plain rectangles, not foundation sections: no
    // foundation depth.
    const auto& sito = e->Modello.DatiGenModello.StrutturaDatiGenerali.Sito;
    const auto& sis = sezioni[1].Valori;
    ASSERT_GE(sis.size(), 12u);
    const int F = std::stoi(sis[11]);
    EXPECT_GE(F, 2);
    ASSERT_EQ(sis.size(), 15u + 204 * static_cast<std::size_t>(F));
    EXPECT_EQ(sis[0], sierc::FmtI(sito.VitaNominale));
    EXPECT_GT(std::stod(sis[15 + 4 * F + 100 + 10]), 0.0) << "ordinata del primo spettro";
    const auto& strat = sezioni[2].Valori;
    ASSERT_GE(strat.size(), 8u);
    EXPECT_EQ(strat.size(), 8u + 6 * std::stoul(strat[7]));
    if (GetParam().variante.Edificio == TEdificioEsempio::Pareti) {
        EXPECT_GT(std::stod(strat[4]), 0.0) << "profondità della fondazione";
    } else {
        EXPECT_EQ(strat[4], "0.00");
    }

    // Loads: one row per storey from the floor meshes, at their own G1, G2
    // and Qk per m²; the combination tables with the code's factors.
    const auto& car = sezioni[5].Valori;
    const int L = std::stoi(car.at(0));
    ASSERT_EQ(car.size(), 48u + 14 * static_cast<std::size_t>(L));
    const auto maglia = e->Modello.SolaiMaglie.getMaglia(1, 1);
    EXPECT_EQ(car[2], "1");
    EXPECT_EQ(car[3], sierc::FmtF(maglia.G1 / 100.0));
    EXPECT_EQ(car[8], sierc::FmtF(maglia.G2 / 100.0));
    EXPECT_EQ(car[13], sierc::FmtF(maglia.Q / 100.0));
    EXPECT_EQ(car[2 + 14 * L + 1], "1.30");
    // The rest of each storey's permanent weight, as the report's storey
    // weights table prints it (G1 + G2), is the linear G1: the row's loads
    // times their measures give back that weight to the rounding of the
    // file's two decimals. The walls example's lengths: 10 beams (4 of
    // 5.00 m, 6 of 4.50 m), 6 columns of 3.00 m and its walls (the core's
    // four of 2.50 m, two of 5.00 m on line 7-9), 85.00 m a storey. The
    // frame by hand (riferimenti/pesi_piani_sierc.py):
    // 6 beams of 5.00 m, 6 of 4.50 m and 9 columns of 3.20 m a storey,
    // 85.80 m; G1 8.13, 8.13, 3.54 kN/m (beams, columns and the perimeter
    // infills, which the storey weight holds with them).
    const std::vector<std::string> g1Telaio = {"8.13", "8.13", "3.54"};
    const std::vector<double> pesoTelaio = {114775.0, 114775.0, 75375.0};
    // The walls example's levels with their walls and the floor share on
    // the wall of line 7-9 (riferimenti/pesi_piani_esempio_pareti.py).
    const std::vector<double> pesoPareti = {96930.0, 79779.25};
    ASSERT_EQ(L, R);
    for (int k = 1; k <= L; ++k) {
        const std::size_t o = 2 + 14 * static_cast<std::size_t>(k - 1);
        const auto num = [&](std::size_t i) { return std::stod(car.at(o + i)); };
        const double peso = 100 * (num(1) * num(2) + num(3) * num(4) + num(6) * num(7));
        const double arrotondamento = 100 * 0.005 * (num(2) + num(4) + num(7)) + 1;
        EXPECT_NEAR(peso, bar.Piani[static_cast<std::size_t>(k)].PesoG, arrotondamento) << k;
        EXPECT_GT(num(3), 0.0) << k;
        if (GetParam().variante.Edificio == TEdificioEsempio::Pareti) {
            EXPECT_EQ(car[o + 4], "85.00") << k;
            EXPECT_NEAR(bar.Piani[static_cast<std::size_t>(k)].PesoG, pesoPareti.at(static_cast<std::size_t>(k - 1)),
                        0.5) << k;
        }
        if (GetParam().variante.Edificio == TEdificioEsempio::Telaio) {
            EXPECT_EQ(car[o + 4], "85.80") << k;
            EXPECT_EQ(car[o + 3], g1Telaio.at(static_cast<std::size_t>(k - 1))) << k;
            EXPECT_NEAR(bar.Piani[static_cast<std::size_t>(k)].PesoG, pesoTelaio.at(static_cast<std::size_t>(k - 1)),
                        0.5) << k;
        }
        EXPECT_EQ(car[o + 9], "0.00") << k;
        // The frame's roof carries its snow condition on the floor panels
        // (riferimenti/neve_sierc.py); the storeys below carry none.
        if (GetParam().variante.Edificio == TEdificioEsempio::Telaio)
            EXPECT_EQ(car[o + 12], k == L ? "2.18" : "0.00") << k;
    }
    if (GetParam().variante.Edificio == TEdificioEsempio::Telaio) {
        // The snow comes from the conditions of kind 5 only: the same
        // loads under a condition of another kind are no snow.
        const auto livelli = sierc::CostruisciMatriceLivelliNodi(e->Modello, e->Calcolo.GetPSefInput());
        EXPECT_NEAR(sierc::NeveDelLivello(e->Modello, livelli, L), 217.8, 0.05);
        EXPECT_EQ(sierc::NeveDelLivello(e->Modello, livelli, L - 1), 0.0);
        auto& az = e->Modello.DatiGenModello.StrutturaDatiGenerali.Azioni;
        ASSERT_EQ(static_cast<int>(az.Tipi[1]), 5);
        az.Tipi[1] = 2;
        EXPECT_EQ(sierc::NeveDelLivello(e->Modello, livelli, L), 0.0);
        az.Tipi[1] = 5;
    }
    // The walls example's equivalent static forces split by z W over the
    // floors' own levels, 3.00 and 6.00 m, with the first periods on the
    // plateau of the design ordinate, and the accidental torsion they set
    // (riferimenti/pesi_piani_esempio_pareti.py).
    if (GetParam().variante.Edificio == TEdificioEsempio::Pareti) {
        const corlin::TSefInput& in = *e->Calcolo.GetPSefInput();
        for (const double T1 : {in.T1X, in.T1Y}) {
            EXPECT_GE(T1, 0.1425);
            EXPECT_LE(T1, 0.4276);
        }
        ASSERT_EQ(in.ForzaStaticaX.size(), 3u);
        ASSERT_EQ(in.ForzaStaticaY.size(), 3u);
        const double forza[] = {0, 19241.54, 32033.23}, mtX[] = {0, 865869.4, 1441495.3},
                     mtY[] = {0, 962077.1, 1601661.5};
        const int pos7 = e->Modello.DatiGenModello.getPosAzione(7), pos8 = e->Modello.DatiGenModello.getPosAzione(8);
        ASSERT_GT(pos7, 0);
        ASSERT_GT(pos8, 0);
        for (std::size_t k = 1; k < 3; ++k) {
            EXPECT_NEAR(in.ForzaStaticaX[k], forza[k], 1e-4 * forza[k]) << k;
            EXPECT_NEAR(in.ForzaStaticaY[k], forza[k], 1e-4 * forza[k]) << k;
            double Mx = 0, My = 0;
            for (int i = 1; i <= in.NumNodi; ++i) {
                const auto& n = in.Nodi[static_cast<std::size_t>(i)];
                if (n.PianoReale != static_cast<int32_t>(k))
                    continue;
                Mx += n.Momenti[static_cast<std::size_t>(pos7)].Z;
                My += n.Momenti[static_cast<std::size_t>(pos8)].Z;
            }
            EXPECT_NEAR(Mx, mtX[k], 1e-4 * mtX[k]) << k;
            EXPECT_NEAR(My, mtY[k], 1e-4 * mtY[k]) << k;
        }
    }

    // Infills: a row of five per storey above the basement; neither
    // example has infill panels of a masonry typology (the frame's infills
    // are line loads on its beams), so no strut and zero stiffness.
    const auto& tamp = sezioni[22].Valori;
    ASSERT_EQ(tamp.size(), 5u * static_cast<std::size_t>(L));
    for (int k = 1; k <= L; ++k) {
        const std::size_t o = 5 * static_cast<std::size_t>(k - 1);
        EXPECT_EQ(tamp[o], std::to_string(k));
        for (std::size_t i = 1; i < 5; ++i)
            EXPECT_EQ(tamp[o + i], "0.0") << k;
    }
    // Foundations: the frame fixture has none (see above), the walls
    // example its raft.
    const auto& fond = sezioni[6].Valori;
    if (GetParam().variante.Edificio == TEdificioEsempio::Pareti) {
        EXPECT_EQ(fond, (std::vector<std::string>{"si", "0", "false", "0", "0", "0"}));
    } else {
        EXPECT_EQ(fond, std::vector<std::string>{"no"});
    }

    // Regularity and the set-backs from the structure's check record.
    const std::vector<std::string> regolarita = {"si", "si", "si", "si", "si", "no", "si", "si", "no",
                                                 "no", "no", "si", "si", sierc::FmtI(e->Modello.DatiGenModello.StrutturaDatiGenerali.Codici.ClasseDuttilita == 1 ? 2 : 1),
                                                 "", "0", "0"};
    ASSERT_EQ(sezioni[8].Valori.size(), 17u);
    for (std::size_t i = 0; i < 17; ++i)
        if (i != 14)
            EXPECT_EQ(sezioni[8].Valori[i], regolarita[i]) << i;
    EXPECT_EQ(sezioni[8].Valori[14], sezioni[8].Valori[13]);
    EXPECT_EQ(geo[2], "0.40");
    EXPECT_EQ(geo[4], "1.25");

    // Structural identification: the periods and the modes of the modal
    // analysis, counted from the end of the section.
    const auto& id = sezioni[9].Valori;
    ASSERT_GE(id.size(), 10u);
    EXPECT_EQ(id[1], sierc::FmtI(e->Modello.DatiGenModello.StrutturaDatiGenerali.Codici.TipoAnalisi));
    // Both examples are analysed with their modes.
    EXPECT_EQ(e->Modello.DatiGenModello.StrutturaDatiGenerali.Codici.TipoAnalisi, 1);
    if (e->Modello.DatiGenModello.StrutturaDatiGenerali.Codici.TipoAnalisi == 1 &&
        e->Modello.DatiGenModello.StrutturaDatiGenerali.Sito.CentroModale == 0) {
        double tx = 0, ty = 0;
        e->Calcolo.getPrimiPeriodi(0, tx, ty);
        EXPECT_EQ(id[5], sierc::FmtF(tx, 3));
        EXPECT_EQ(id[6], sierc::FmtF(ty, 3));
        // The total seismic mass: the storeys' own, in tonnes (the frame's
        // 327.34 t).
        EXPECT_NEAR(std::stod(id[7]), massaTotale, 0.011);
        if (std::string(GetParam().nome) == "telaio") {
            EXPECT_EQ(id[7], "327.34");
        }
        const auto modi = e->Calcolo.GetDatiModi(0);
        const std::size_t M = modi.Modi.size() - 1;
        ASSERT_GT(M, 0u);
        ASSERT_GE(id.size(), 5 * M + 5);
        const std::size_t o = id.size() - 4 - 5 * M;
        EXPECT_EQ(id[o - 1], sierc::FmtI(static_cast<int64_t>(M)));
        for (std::size_t i = 1; i <= M; ++i) {
            const std::size_t k = o + 5 * (i - 1);
            EXPECT_EQ(id[k], sierc::FmtI(static_cast<int64_t>(i)));
            EXPECT_EQ(id[k + 1], sierc::FmtF(modi.Modi[i].Periodo));
            EXPECT_EQ(id[k + 2], sierc::FmtF(modi.Modi[i].MassaPerc[0]));
            EXPECT_EQ(id[k + 3], sierc::FmtF(modi.Modi[i].MassaPerc[1]));
            EXPECT_EQ(id[k + 4], sierc::FmtF(modi.Modi[i].MassaPerc[5]));
        }
    }

    // Base shears and storey displacements, summed here condition by
    // condition from the solver's own results (riferimenti/
    // spostamenti_tagli_sierc.py): each condition's result times its
    // coefficient in the model's table, the seismic conditions' modal
    // magnitudes with the sign that adds to the rest, the larger of the two
    // ways; shears through the horizontal cut 1 cm above the base level's
    // highest node in the picked seismic combinations of the life-safety
    // kind (daN → kN), displacements the mean over each level's nodes in
    // the first fixed combination of the state led by the action along x
    // (along y) at 1 (cm → m).
    {
        const auto& dg = e->Modello.DatiGenModello;
        auto& calc = e->Calcolo;
        const corlin::TSefInput& in = *calc.GetPSefInput();
        const int nAz = static_cast<int>(dg.GetAzioniValide().size());
        const auto combinata = [&](int tipo, int comb, const std::function<double(int)>& valore) {
            double statico = 0, sismico = 0;
            for (int a = 1; a <= nAz; ++a) {
                const double k = dg.GetValCombinazione(tipo, 0, 0, comb, a);
                if (k == 0)
                    continue;
                const int t = in.Azioni.at(static_cast<std::size_t>(a)).Tipo;
                if (t >= 4 && t <= 8)
                    sismico += std::abs(k * valore(a));
                else
                    statico += k * valore(a);
            }
            return std::abs(statico + sismico) >= std::abs(statico - sismico) ? statico + sismico : statico - sismico;
        };
        double z0 = -1e30;
        for (int i = 1; i <= in.NumNodi; ++i)
            if (in.Nodi[static_cast<std::size_t>(i)].PianoReale == 0)
                z0 = std::max(z0, in.Nodi[static_cast<std::size_t>(i)].Z);
        const float zc = static_cast<float>(z0 + 1);
        corlin::TOpzioniSelezione_SC o;
        o.Modo = 0;
        const auto taglio = [&](int comb, std::size_t asse) {
            return combinata(0, comb, [&](int a) {
                return calc.getSectCutForce({0, 0, zc}, {100, 0, zc}, {0, 100, zc}, o, a, 0)[asse];
            });
        };
        const double Vx = taglio(s.Dati.NumCombSismX, 1), Vy = taglio(s.Dati.NumCombSismY, 2);
        EXPECT_GT(std::abs(Vx), 1000.0);
        EXPECT_GT(std::abs(Vy), 1000.0);
        EXPECT_NEAR(std::stod(id[8]), Vx / 100, 0.0051);
        EXPECT_NEAR(std::stod(id[9]), Vy / 100, 0.0051);
        // The limit states with displacement columns: SLO from use class
        // III, SLD and SLV always; neither example has isolators.
        std::vector<int> stati;
        if (dg.StrutturaDatiGenerali.Sito.ClasseUso >= 3)
            stati.push_back(corlin::TV_SLO);
        stati.push_back(corlin::TV_SLD);
        stati.push_back(corlin::TV_SLV);
        const int r = std::max(0, s.Dati.NumPianiInt);
        const int Lp = in.NumPianiReali - 1;
        const std::size_t riga = 1 + 2 * stati.size();
        ASSERT_GE(id.size(), 10 + riga * static_cast<std::size_t>(Lp - r));
        const int pos4 = dg.getPosAzione(4), pos5 = dg.getPosAzione(5);
        for (std::size_t j = 0; j < stati.size(); ++j) {
            const int g = stati[j];
            std::array<int, 2> comb{};
            for (int d = 0; d < 2; ++d)
                for (int c = dg.GetNumCombinazioniFisse(g); c >= 1; --c)
                    if (dg.GetValCombinazione(g, 0, 0, c, d == 0 ? pos4 : pos5) == 1.0f)
                        comb[static_cast<std::size_t>(d)] = c;
            ASSERT_GT(comb[0], 0) << g;
            ASSERT_GT(comb[1], 0) << g;
            double sotto = 0;
            for (int k = r + 1; k <= Lp; ++k) {
                const std::size_t o0 = 10 + riga * static_cast<std::size_t>(k - r - 1);
                EXPECT_EQ(id[o0], std::to_string(k - r));
                for (std::size_t d = 0; d < 2; ++d) {
                    double somma = 0;
                    int n = 0;
                    for (int i = 1; i <= in.NumNodi; ++i) {
                        if (in.Nodi[static_cast<std::size_t>(i)].PianoReale != k)
                            continue;
                        somma += combinata(g, comb[d], [&](int a) { return calc.GetCinNodo(i, a, g)[d]; });
                        ++n;
                    }
                    ASSERT_GT(n, 0) << k;
                    const double u = somma / n;
                    EXPECT_NEAR(std::stod(id[o0 + 1 + 2 * j + d]), u / 100, 0.000051)
                        << "stato " << g << " piano " << k << " direzione " << d;
                    // The storeys sway more the higher they stand.
                    if (d == 0) {
                        EXPECT_GT(std::abs(u), sotto) << g << " " << k;
                        sotto = std::abs(u);
                    }
                }
            }
        }
        for (const auto& a : esito.Avvisi) {
            EXPECT_EQ(a.find("tagli alla base"), std::string::npos) << a;
            EXPECT_EQ(a.find("spostamenti dei piani"), std::string::npos) << a;
        }
    }

    // Smax and Smin: the largest and smallest ρ = 1 / S over the concrete
    // spans' three bending sections and the columns' foot, middle (unless
    // the checks take head and foot only) and head, about both axes of a
    // rectangle checked in straight bending, read here from the records.
    {
        const auto& pref = checkdata::PreferenzeVerifiche().Slu.PilasCA;
        double mn = 1e30, mx = -1e30;
        const auto conta = [&](float sic) {
            if (sic > 0)
                mn = std::min(mn, 1.0 / sic), mx = std::max(mx, 1.0 / sic);
        };
        auto cam = std::make_unique<checkdata::TCampata>();
        checkdata::TCampata::FileApri(false);
        for (int64_t i = 0; i < checkdata::TCampata::FileSize(); ++i) {
            cam->FileRead(i);
            if (cam->eFondazione() || cam->EsitoVerifica == checkdata::EV_None || cam->Mater != checkdata::MatCA)
                continue;
            for (std::size_t k = 0; k < 3; ++k)
                conta(cam->Mat_CA.PreFle(0).Get<float>(checkdata::TCampataPreFleSLU::ValResSezTrave + 140 * k + 24));
        }
        checkdata::TCampata::FileChiudi();
        auto col = std::make_unique<checkdata::TColonna>();
        checkdata::TColonna::FileApri(false);
        for (int64_t i = 0; i < checkdata::TColonna::FileSize(); ++i) {
            col->FileRead(i);
            if (col->EsitoVerifica == checkdata::EV_None || col->Mater != checkdata::MatCA)
                continue;
            const auto pf = col->Mat_CA.PreFle(0);
            for (std::size_t k = 0; k < 3; ++k) {
                if (k == 1 && pref.VerifSoloTestaPiede == 1)
                    continue;
                conta(pf.Get<float>(checkdata::TColonnaPreFleSLU::ValResSezTrave + 140 * k + 24));
                if (pref.EseguiFlessCompRetta && col->Forma == u'R')
                    conta(pf.Get<float>(checkdata::TColonnaPreFleSLU::ValResSezTraveY + 140 * k + 24));
            }
        }
        checkdata::TColonna::FileChiudi();
        ASSERT_LT(mn, mx);
        ASSERT_GE(id.size(), 4u);
        EXPECT_NEAR(std::stod(id[id.size() - 4]), mx, 0.0051);
        EXPECT_NEAR(std::stod(id[id.size() - 3]), mn, 0.0051);
        for (const auto& a : esito.Avvisi)
            EXPECT_EQ(a.find("Smax"), std::string::npos) << a;
    }

    // Structural data: five values, the least strengths positive, and the
    // beam position's names.
    const auto& dati = sezioni[10].Valori;
    ASSERT_EQ(dati.size(), esterna > 0 ? 7u : 5u);
    EXPECT_EQ(dati[2], "false");
    for (const std::size_t i : {0u, 1u, 3u, 4u})
        EXPECT_GT(std::stod(dati[i]), 0.0) << i;
    const auto pezzi = [](const std::string& t) {
        std::vector<double> v;
        std::size_t i = 0;
        while ((i = t.find('@', i)) != std::string::npos) {
            v.push_back(std::stod(t.substr(i + 1)));
            ++i;
        }
        return v;
    };

    // The end span equal to its check record at the end on the corner
    // column: sizes of its section type, cover, length cm → m, the critical
    // zone and the stirrups of that end (mm → cm), the nearest bar at
    // cover + stirrup + half a bar from both faces; the inner span's data
    // follow.
    if (esterna > 0) {
        EXPECT_EQ(dati[5], "Ultimo solaio");
        EXPECT_EQ(dati[6], "Interna X");
        auto cam = std::make_unique<checkdata::TCampata>();
        checkdata::TCampata::FileApri(false);
        cam->FileRead(esterna - 1);
        checkdata::TCampata::FileChiudi();
        const auto& t2 = sezioni[11].Valori;
        ASSERT_EQ(t2.size(), 16u);
        ASSERT_EQ(cam->FormaTipo(), vantor2::TFormaTipologia::Rettangolare);
        const auto& sez = e->Modello.EditorTipologie.Tipologia(cam->Tipologia);
        EXPECT_EQ(t2[0], sierc::FmtF(sez.D[1]));
        EXPECT_EQ(t2[1], sierc::FmtF(sez.D[1]));
        EXPECT_EQ(t2[2], sierc::FmtF(sez.D[2]));
        EXPECT_EQ(t2[3], "0.00");
        EXPECT_EQ(t2[4], sierc::FmtF(cam->Cop));
        EXPECT_EQ(t2[5], sierc::FmtF(cam->Luce / 100));
        const auto st =
            checkdata::TStaffature::Leggi(cam->Mat_CA.Taglio(0).data() + checkdata::TCampataTaglioSLU::Staffe);
        ASSERT_GE(st.NumBlocchi, 1);
        const double zona = inizioEsterna ? (st.NumBlocchi >= 2 ? st.LunghezzaTratto(1) / 10 : 0.0)
                                          : (st.NumBlocchi == 3 ? st.LunghezzaTratto(3) / 10 : 0.0);
        EXPECT_EQ(t2[6], sierc::FmtF(zona));
        // The distributed load of the non-seismic combination on each span,
        // downward positive, daN/cm read as kN/m: G1, G2 and Q of the
        // solver input on its members times the combination's coefficients,
        // the members' mean over the length.
        for (const auto& [k, o] : {std::pair{esterna, 7}, std::pair{interna, 15}}) {
            auto c = std::make_unique<checkdata::TCampata>();
            checkdata::TCampata::FileApri(false);
            c->FileRead(k - 1, true);
            checkdata::TCampata::FileChiudi();
            const auto& sef = *e->Calcolo.GetPSefInput();
            double q = 0;
            for (const int tipo : {1, 14, 2}) {
                const int cond = e->Modello.DatiGenModello.getPosAzione(tipo);
                double somma = 0, lunghezza = 0;
                for (int j = 1; j <= c->Aste.Conta(); ++j) {
                    const auto [primo, ultimo] =
                        ElementiSef(e->Modello, sef, c->Aste.Id[static_cast<std::size_t>(j)].Glob);
                    for (int el = primo; el <= ultimo; ++el) {
                        const auto& a = sef.Aste[static_cast<std::size_t>(el)];
                        const auto& ni = sef.Nodi[static_cast<std::size_t>(a.NodoI)];
                        const auto& nj = sef.Nodi[static_cast<std::size_t>(a.NodoJ)];
                        const double l = std::hypot(nj.X - ni.X, nj.Y - ni.Y, nj.Z - ni.Z);
                        const auto& w = a.CarichiGlobali.at(static_cast<std::size_t>(cond));
                        somma += (w.Zi + w.Zf) / 2 * l;
                        lunghezza += l;
                    }
                }
                q += e->Modello.DatiGenModello.GetValCombinazione(0, 0, 0, s.Dati.NumCombNoSism, cond) * somma /
                     lunghezza;
            }
            EXPECT_GT(-q, 1.0) << k;
            EXPECT_EQ(t2[static_cast<std::size_t>(o)], sierc::FmtF(-q)) << k;
        }
        const auto& t4 = sezioni[13].Valori;
        ASSERT_EQ(t4.size(), 6u);
        EXPECT_EQ(t4[0], sierc::FmtI(st.Dia));
        EXPECT_EQ(t4[1], sierc::FmtI(st.NumBracci));
        EXPECT_EQ(t4[2], sierc::FmtF(st.Passo(inizioEsterna ? 1 : st.NumBlocchi) / 10));
        const auto& t3 = sezioni[12].Valori;
        ASSERT_EQ(t3.size(), 4u);
        const auto xy = pezzi(t3[0]);
        const auto fi = pezzi(t3[1]);
        ASSERT_GE(fi.size(), 4u);
        ASSERT_EQ(xy.size(), 2 * fi.size());
        std::size_t primo = 0;
        for (std::size_t k = 1; k < fi.size(); ++k)
            if (xy[2 * k] + xy[2 * k + 1] < xy[2 * primo] + xy[2 * primo + 1])
                primo = k;
        const double a = cam->Cop + st.Dia / 10.0 + fi[primo] / 20.0;
        EXPECT_NEAR(xy[2 * primo], a, 0.006);
        EXPECT_NEAR(xy[2 * primo + 1], a, 0.006);
        // The moments and rotations of the x seismic combination at the
        // spans' chosen ends, summed by hand over the solver's conditions:
        // daN·cm → kN·m, the rotation turned into the member's local axes.
        const auto& t5 = sezioni[14].Valori;
        ASSERT_EQ(t5.size(), 4u);
        const int cx = s.Dati.NumCombSismX;
        const auto& sef = *e->Calcolo.GetPSefInput();
        std::size_t v = 0;
        for (const int k : {esterna, interna}) {
            auto c = std::make_unique<checkdata::TCampata>();
            checkdata::TCampata::FileApri(false);
            c->FileRead(k - 1, true);
            checkdata::TCampata::FileChiudi();
            // The inner span's chosen end is at the interior column.
            const bool inizio = k == esterna ? inizioEsterna : c->Ni == filoPilastro;
            const int j = inizio ? 1 : c->Aste.Conta();
            const auto [primo, ultimo] = ElementiSef(e->Modello, sef, c->Aste.Id[static_cast<std::size_t>(j)].Glob);
            const int el = inizio ? primo : ultimo;
            const auto& a = sef.Aste[static_cast<std::size_t>(el)];
            const std::size_t st = inizio ? 0 : std::min<std::size_t>(a.Suddivisioni, 19);
            const int nodo = inizio ? a.NodoI : a.NodoJ;
            const double m = SommaCondizioni(e->Modello, cx, [&](int cond) {
                return e->Calcolo.GetDiagAsta(el, cond, 0, 0, nullptr, 1.0)[st][5];
            });
            const auto rot = corlin::GetMatRotAsta(sef, el);
            const double r = SommaCondizioni(e->Modello, cx, [&](int cond) {
                const auto u = e->Calcolo.GetCinNodo(nodo, cond, 0);
                return corlin::TrasformaVettoreGlobaleLocale(rot, u)[4];
            });
            EXPECT_GT(std::fabs(m), 1000.0) << k;
            EXPECT_EQ(t5[v], sierc::FmtF(m / 10000)) << k;
            EXPECT_EQ(t5[v + 1], sierc::FmtF(r, 4)) << k;
            v += 2;
        }
    } else {
        for (const std::size_t n : {11u, 12u, 13u, 14u})
            EXPECT_TRUE(sezioni[n].Valori.empty()) << n;
    }

    // The picked column equal to its check record: sizes of its section
    // type, stirrups with spacings mm → cm, the first block's shears N → kN,
    // and the head section's bars measured from the outline's corner, the
    // nearest at cover + stirrup + half a bar from both faces.
    if (pilastro > 0) {
        auto col = std::make_unique<checkdata::TColonna>();
        checkdata::TColonna::FileApri(false);
        col->FileRead(pilastro - 1);
        checkdata::TColonna::FileChiudi();
        // The interior column first; the corner column of the beam
        // position, on the same storey, after it.
        const std::size_t nc = angolo > 0 ? 2 : 1;
        const auto& l1 = sezioni[15].Valori;
        ASSERT_EQ(l1.size(), 3 * nc);
        if (angolo > 0)
            EXPECT_EQ(l1[4], "Pilastro d'angolo");
        EXPECT_EQ(l1[1], "Pilastro interno");
        ASSERT_EQ(col->FormaTipo(), vantor2::TFormaTipologia::Rettangolare);
        EXPECT_EQ(l1[2], "Rettangolare");
        const auto& sez = e->Modello.EditorTipologie.Tipologia(col->Tipologia);
        const auto& l2 = sezioni[16].Valori;
        ASSERT_EQ(l2.size(), 5 * nc);
        EXPECT_EQ(l2[1], "0");
        EXPECT_EQ(l2[2], sierc::FmtF(sez.D[1]));
        EXPECT_EQ(l2[3], sierc::FmtF(sez.D[2]));
        const auto st =
            checkdata::TStaffature::Leggi(col->Mat_CA.Taglio(0).data() + checkdata::TColonnaTaglioSLU::Staffe);
        ASSERT_GE(st.NumBlocchi, 1);
        EXPECT_EQ(l2[4], sierc::FmtF(st.NumBlocchi == 3 ? st.LunghezzaTratto(3) / 10 : 0.0));
        const auto& l4 = sezioni[18].Valori;
        ASSERT_EQ(l4.size(), 6 * nc);
        EXPECT_EQ(l4[0], sierc::FmtI(st.Dia));
        EXPECT_EQ(l4[1], sierc::FmtI(st.NumBracci));
        EXPECT_EQ(l4[2], sierc::FmtI(st.NumBracciY));
        EXPECT_EQ(l4[3], sierc::FmtF(st.Passo(st.NumBlocchi <= 1 ? 1 : 2) / 10));
        // The ties in the joint at each picked column's foot: the joint
        // check's (the record of the foot's storey and node), else the
        // column's foot block; never 0.
        {
            std::vector<checkdata::TNodoStru> nodi;
            checkdata::TNodoStru::FileApri(false);
            for (int64_t k = 0; k < checkdata::TNodoStru::FileSize(); ++k)
                nodi.emplace_back().FileRead(k);
            checkdata::TNodoStru::FileChiudi();
            std::vector<int> scelte = {pilastro};
            if (angolo > 0)
                scelte.push_back(angolo);
            for (std::size_t j = 0; j < scelte.size(); ++j) {
                auto cj = std::make_unique<checkdata::TColonna>();
                checkdata::TColonna::FileApri(false);
                cj->FileRead(scelte[j] - 1);
                checkdata::TColonna::FileChiudi();
                const auto sj = checkdata::TStaffature::Leggi(cj->Mat_CA.Taglio(0).data() +
                                                              checkdata::TColonnaTaglioSLU::Staffe);
                std::string atteso = sierc::FmtF(sj.Passo(sj.NumBlocchi) / 10);
                for (const auto& n : nodi)
                    if (n.Piano == cj->PNp && n.Nodo == cj->Np && n.Confinamento_Slu.Eseguita &&
                        n.Confinamento_Slu.Arm.Inter > 0)
                        atteso = sierc::FmtF(n.Confinamento_Slu.Arm.Inter / 10);
                EXPECT_EQ(l4[6 * j + 5], atteso) << "pilastro " << scelte[j];
                EXPECT_GT(std::stod(l4[6 * j + 5]), 0.0) << "pilastro " << scelte[j];
            }
        }
        const auto& l5 = sezioni[19].Valori;
        ASSERT_EQ(l5.size(), 9 * nc);
        // The example's columns stand unrotated: the shear along x is the
        // element's Txy (local y = X), the check's second.
        EXPECT_EQ(l5[0], sierc::FmtF(checkdata::TBloccoStaffe::Leggi(st.Sect[0].data(), 8) / 1000.0));
        EXPECT_EQ(l5[1], sierc::FmtF(checkdata::TBloccoStaffe::Leggi(st.Sect[0].data(), 12) / 1000.0));
        // The combinations' results summed by hand: My (x seismic) and Mz
        // (y seismic) at the start of the lowest member of non-zero length in
        // the list, the compression (non-seismic) at the far end of the first
        // one, and the x seismic displacements of those two ends' nodes.
        {
            const auto& sef = *e->Calcolo.GetPSefInput();
            const auto& aste = col->Aste;
            int jPrima = aste.Conta(), jSeconda = 1;
            while (jPrima > 1 && aste.Luci[static_cast<std::size_t>(jPrima)] == 0)
                --jPrima;
            while (jSeconda < aste.Conta() && aste.Luci[static_cast<std::size_t>(jSeconda)] == 0)
                ++jSeconda;
            const int el1 = ElementiSef(e->Modello, sef, aste.Id[static_cast<std::size_t>(jPrima)].Glob).first;
            const int el2 = ElementiSef(e->Modello, sef, aste.Id[static_cast<std::size_t>(jSeconda)].Glob).second;
            const auto& a2 = sef.Aste[static_cast<std::size_t>(el2)];
            const std::size_t st2 = std::min<std::size_t>(a2.Suddivisioni, 19);
            const int n1 = sef.Aste[static_cast<std::size_t>(el1)].NodoI, n2 = a2.NodoJ;
            const auto forza = [&](int el, std::size_t stz, std::size_t i, int comb) {
                return SommaCondizioni(e->Modello, comb, [&](int cond) {
                    return e->Calcolo.GetDiagAsta(el, cond, 0, 0, nullptr, 1.0)[stz][i];
                });
            };
            const auto spost = [&](int nodo, std::size_t i) {
                return SommaCondizioni(e->Modello, s.Dati.NumCombSismX,
                                       [&](int cond) { return e->Calcolo.GetCinNodo(nodo, cond, 0)[i]; });
            };
            // The example's columns have unrotated sections: the solver
            // puts their x along the element's local y, so Mxy (value 7)
            // bends them in the plane of X and Mxz (value 5) in that of Y.
            ASSERT_DOUBLE_EQ(sef.Aste[static_cast<std::size_t>(el1)].Angolo, 90.0);
            const double my = forza(el1, 0, 7, s.Dati.NumCombSismX), mz = forza(el1, 0, 5, s.Dati.NumCombSismY);
            const double n = forza(el2, st2, 3, s.Dati.NumCombNoSism);
            EXPECT_EQ(l5[2], sierc::FmtF(my / 10000));
            EXPECT_EQ(l5[3], sierc::FmtF(mz / 10000));
            EXPECT_EQ(l5[4], sierc::FmtF(-n / 100));
            EXPECT_EQ(l5[5], sierc::FmtF(spost(n2, 0)));
            EXPECT_EQ(l5[6], sierc::FmtF(spost(n1, 0)));
            EXPECT_EQ(l5[7], sierc::FmtF(spost(n2, 1)));
            EXPECT_EQ(l5[8], sierc::FmtF(spost(n1, 1)));
            EXPECT_GT(-n / 100, 100.0);
        }
        const auto& l3 = sezioni[17].Valori;
        ASSERT_EQ(l3.size(), 2 * nc);
        const auto xy = pezzi(l3[0]);
        const auto fi = pezzi(l3[1]);
        ASSERT_GE(fi.size(), 4u);
        ASSERT_EQ(xy.size(), 2 * fi.size());
        std::size_t primo = 0;
        for (std::size_t k = 1; k < fi.size(); ++k)
            if (xy[2 * k] + xy[2 * k + 1] < xy[2 * primo] + xy[2 * primo + 1])
                primo = k;
        const double a = col->Cop + st.Dia / 10.0 + fi[primo] / 20.0;
        EXPECT_NEAR(xy[2 * primo], a, 0.006);
        EXPECT_NEAR(xy[2 * primo + 1], a, 0.006);
    }

    // The picked wall of the walls example: a row per storey above the
    // basement, and its own storey's row equal to the base element its check
    // stored (bars per metre, the end column, the base forces kN, kN·m),
    // its forces present.
    if (GetParam().variante.Edificio == TEdificioEsempio::Pareti) {
        ASSERT_GT(parete, 0);
        ASSERT_GT(apertura, 0) << "nessuna parete con aperture scelta";
        const auto& w1 = sezioni[20].Valori;
        const auto& w2 = sezioni[21].Valori;
        const int storeys = e->Calcolo.GetPSefInput()->NumPianiReali - 1 - s.Dati.NumPianiInt;
        ASSERT_GT(storeys, 0);
        ASSERT_EQ(w1.size(), 2u * 2 * static_cast<std::size_t>(storeys));
        ASSERT_EQ(w2.size(), 37u * 2 * static_cast<std::size_t>(storeys));
        for (const int scelta : {parete, apertura}) {
            auto par = std::make_unique<checkdata::TParete>();
            checkdata::TParete::FileApri(false);
            par->FileRead(scelta - 1);
            checkdata::TParete::FileChiudi();
            const std::string nome = "Parete " + std::to_string(par->Ni) + "-" + std::to_string(par->Nf) + " imp. " +
                                     std::to_string(par->Piano);
            const auto riga = std::find(w1.begin(), w1.end(), nome);
            ASSERT_NE(riga, w1.end()) << nome;
            const std::size_t o = 37 * static_cast<std::size_t>((riga - w1.begin()) / 2);
            ASSERT_FALSE(par->New_Slu.DatiVer.DOP.empty());
            const auto& el = par->New_Slu.DatiVer.DOP.front();
            const auto sb = el.SollBaseElem();
            EXPECT_GT(std::fabs(sb.M_Flex_BaseElem), 0.0f);
            EXPECT_NE(sb.Nsd_BaseElem, 0.0f);
            const auto d = checks::DatiLivelloElementoParete(el);
            ASSERT_TRUE(d.Trovato);
            EXPECT_EQ(w2[o + 4], sierc::FmtF(par->Luce / 100));
            EXPECT_EQ(w2[o + 5], sierc::FmtF(par->Spess / 100));
            EXPECT_EQ(w2[o + 9], sierc::FmtF(d.AreaV));
            EXPECT_EQ(w2[o + 10], sierc::FmtF(d.BarreV));
            EXPECT_EQ(w2[o + 13], sierc::FmtF(d.BarreO));
            using E = checkdata::TDatiOut_Elem;
            const int nBordo = el.Get<uint8_t>(E::D_SIERC_ArmPilastrino_NumBarre);
            if (d.ZonaCritica) {
                EXPECT_EQ(w2[o + 17], sierc::FmtF(el.Get<uint8_t>(E::D_SIERC_ArmPilastrino_Fi_Min_V)));
                EXPECT_EQ(w2[o + 18], sierc::FmtI(nBordo)); // a count: "6", never "6.00"
            }
            // A pier's end column: the rows of its end band on both faces.
            namespace B = checks::BandeMaschioAperture;
            if (scelta == apertura)
                EXPECT_EQ(nBordo, 2 * el.Get<uint8_t>(B::BaseNuovo + B::RigheBordo));
            EXPECT_EQ(w2[o + 23], sierc::FmtF(sb.M_Flex_BaseElem / 10000.0));
            EXPECT_EQ(w2[o + 24], sierc::FmtF(sb.Vsd_BaseElem / 100.0));
            EXPECT_EQ(w2[o + 25], sierc::FmtF(sb.Nsd_BaseElem / 100.0));
        }
        for (const auto& a : esito.Avvisi)
            EXPECT_EQ(a.find("ripetere le verifiche delle pareti"), std::string::npos) << a;
    }

    // The module window's member pages over the generator's own lists:
    // every member opens its page, the four layers of each beam section and
    // of each rectangular column's two groupings hold all its bars' area
    // (the sum of π d²/400 over the diameters listed), and every workbook
    // of the members writes.
    {
        sierc::TModuloSierc m;
        m.Apri(file);
        m.CaricamentoDati = false;
        const auto areaLista = [&](const std::string& lista) {
            double a = 0;
            for (const double d : pezzi(lista))
                a += M_PI * d * d / 400;
            return a;
        };
        const auto numero = [](const sierc::TPaginaMembroSierc& p, const std::string& campo) {
            const auto* c = p.Campo(campo);
            EXPECT_NE(c, nullptr) << campo;
            return c ? std::stod(c->Valore) : 0.0;
        };
        const auto& lt = sezioni[12].Valori;
        EXPECT_EQ(sierc::NumeroTraviSierc(m), lt.size() / 4);
        for (std::size_t i = 0; i < sierc::NumeroTraviSierc(m); ++i) {
            const auto p = sierc::PaginaTrave(m, i);
            EXPECT_EQ(p.Pagina, 12);
            for (std::size_t sz = 0; sz < 2; ++sz) {
                double somma = 0;
                for (int g = 1; g <= 4; ++g)
                    somma += numero(p, "Area del " + std::to_string(g) + "° strato della " + std::to_string(sz + 1) +
                                           "° sezione [cm²]:");
                EXPECT_NEAR(somma, areaLista(lt[4 * i + 2 * sz + 1]), 0.021) << i << " " << sz;
                EXPECT_EQ(numero(p, "Numero barre d'armatura (" + std::to_string(sz + 1) + "° Sezione)"),
                          static_cast<double>(pezzi(lt[4 * i + 2 * sz + 1]).size()));
            }
        }
        const auto& lp = sezioni[17].Valori;
        ASSERT_EQ(sierc::NumeroPilastriSierc(m), lp.size() / 2);
        for (std::size_t i = 0; i < sierc::NumeroPilastriSierc(m); ++i) {
            const auto p = sierc::PaginaPilastro(m, i);
            ASSERT_NE(p.Pagina, -1) << i;
            if (p.Pagina != 14)
                continue;
            for (const char* asse : {"x", "y"}) {
                double somma = 0;
                for (int g = 1; g <= 4; ++g)
                    somma += numero(p, "Area del " + std::to_string(g) + "° strato di armatura // a " + asse + " [cm²]:");
                EXPECT_NEAR(somma, areaLista(lp[2 * i + 1]), 0.021) << i << " " << asse;
            }
            EXPECT_EQ(numero(p, "Numero dei ferri:"), static_cast<double>(pezzi(lp[2 * i + 1]).size()));
            EXPECT_EQ(p.Campo("Dimensione lungo x [cm]:")->Valore, sezioni[16].Valori[5 * i + 2]);
            EXPECT_EQ(p.Campo("Passo staffe nel nodo [cm]:")->Valore, sezioni[18].Valori[6 * i + 5]);
        }
        for (std::size_t i = 0; i < sierc::NumeroParetiSierc(m); ++i) {
            const auto p = sierc::PaginaParete(m, i);
            EXPECT_EQ(p.Titolo, sezioni[20].Valori[2 * i + 1]);
            EXPECT_EQ(p.Campo("Lunghezza [m]")->Valore, sezioni[21].Valori[37 * i + 4]);
            EXPECT_EQ(p.Campo("Numero barre verticali:")->Valore, sezioni[21].Valori[37 * i + 18]);
        }
        // One member of each kind worked by hand from its bars as the file
        // lists them (riferimenti/membri_esempio_telaio_sierc.py): the
        // framed example's beam and interior column, the walls example's
        // first wall. The lists are the script's, so the page's figures are
        // its figures.
        const auto ripeti = [](const char* pezzo, int volte) {
            std::string t;
            for (int k = 0; k < volte; ++k)
                t += pezzo;
            return t;
        };
        const auto campi = [&](const sierc::TPaginaMembroSierc& p, const std::vector<std::pair<std::string, std::string>>& attesi) {
            for (const auto& [campo, valore] : attesi) {
                const auto* c = p.Campo(campo);
                ASSERT_NE(c, nullptr) << campo;
                EXPECT_EQ(c->Valore, valore) << campo;
            }
        };
        if (std::string(GetParam().nome) == "telaio") {
            ASSERT_EQ(lt.size(), 4u);
            EXPECT_EQ(lt[0], "@4.60@4.60@11.53@4.60@18.47@4.60@25.40@4.60@4.60@45.40@8.76@45.40@12.92@45.40@17.08@45.40"
                             "@21.24@45.40@25.40@45.40");
            EXPECT_EQ(lt[1], ripeti("@16", 10));
            EXPECT_EQ(lt[2], "@4.50@4.50@8.70@4.50@12.90@4.50@17.10@4.50@21.30@4.50@25.50@4.50@4.50@45.50@8.00@45.50"
                             "@11.50@45.50@15.00@45.50@18.50@45.50@22.00@45.50@25.50@45.50");
            EXPECT_EQ(lt[3], ripeti("@14", 13));
            const auto t = sierc::PaginaTrave(m, 0);
            EXPECT_EQ(t.Titolo, "Ultimo solaio - Interna X");
            campi(t, {{"Altezza totale (1° Sezione) [cm]:", "50.00"},
                      {"Altezza ala (1° Sezione) [cm]:", "0.00"},
                      {"Area del 1° strato della 1° sezione [cm²]:", "12.06"},
                      {"Area del 2° strato della 1° sezione [cm²]:", "0.00"},
                      {"Area del 3° strato della 1° sezione [cm²]:", "0.00"},
                      {"Area del 4° strato della 1° sezione [cm²]:", "8.04"},
                      {"Area del 1° strato della 2° sezione [cm²]:", "10.78"},
                      {"Area del 4° strato della 2° sezione [cm²]:", "9.24"},
                      {"Numero barre d'armatura (1° Sezione)", "10"},
                      {"Numero barre d'armatura (2° Sezione)", "13"},
                      {"Diametro minimo Barre [mm]", "14"}});
            EXPECT_EQ(lp[0], "@4.50@4.50@45.50@4.50@4.50@45.50@45.50@45.50@12.70@4.50@12.70@45.50@20.90@4.50@20.90@45.50"
                             "@29.10@4.50@29.10@45.50@37.30@4.50@37.30@45.50@4.50@12.70@45.50@12.70@4.50@20.90@45.50@20.90"
                             "@4.50@29.10@45.50@29.10@4.50@37.30@45.50@37.30");
            EXPECT_EQ(lp[1], ripeti("@14", 20));
            const auto c = sierc::PaginaPilastro(m, 0);
            EXPECT_EQ(c.Pagina, 14);
            EXPECT_EQ(c.Titolo, "Pilastro interno - Rettangolare");
            std::vector<std::pair<std::string, std::string>> attesi = {
                {"Piano", "1"},
                {"Tipologia pilastro al piano 1", "Pilastro interno"},
                {"Dimensione lungo x [cm]:", "50.00"},
                {"Numero dei ferri:", "20"},
                {"Diametro minimo barre [mm]:", "14"},
                {"Diametro barre d'angolo [mm]:", "14"}};
            const char* livelli[4] = {"4.50", "18.17", "31.83", "45.50"};
            const char* aree[4] = {"9.24", "6.16", "6.16", "9.24"};
            for (const char* asse : {"x", "y"})
                for (int k = 0; k < 4; ++k) {
                    const std::string n = std::to_string(k + 1);
                    attesi.push_back({"posizione del " + n + "° strato di armatura // a " + asse + " [cm]:", livelli[k]});
                    attesi.push_back({"Area del " + n + "° strato di armatura // a " + asse + " [cm²]:", aree[k]});
                }
            campi(c, attesi);
        } else {
            ASSERT_GE(sierc::NumeroParetiSierc(m), 1u);
            const auto& dp = sezioni[21].Valori;
            EXPECT_EQ(dp[9], "21.34");
            EXPECT_EQ(dp[11], "12.00");
            EXPECT_EQ(dp[12], "4.02");
            EXPECT_EQ(dp[14], "8.00");
            const auto w = sierc::PaginaParete(m, 0);
            EXPECT_EQ(w.Titolo, "Parete 10-11 imp. 1");
            campi(w, {{"Numero di Piano", "1"},
                      {"Tipologia parete", "fortemente armata"},
                      {"Numero barre d'armatura verticale al metro:", "19"},
                      {"Numero barre d'armatura orizzontale al metro:", "8"}});
        }
        const fs::path fogli = file.parent_path() / "fogli";
        fs::create_directories(fogli);
        sierc::EsportaTraviXLS(fogli / "CATravi.xlsx", m);
        sierc::EsportaPilastriRettangolariXLS(fogli / "R.xlsx", m, "");
        sierc::EsportaPilastriCircolariXLS(fogli / "C.xlsx", m, "");
        sierc::EsportaParetiXLS(fogli / "CAPareti.xlsx", m);
        sierc::EsportaTabellaXLS(fogli / "Geometria.xlsx", sierc::IntestazioniGeometriaXLS, sierc::TabellaPiani(m));
        sierc::EsportaTabellaXLS(fogli / "Carichi.xlsx", sierc::IntestazioniCarichiXLS, sierc::TabellaCarichi(m));
        for (const char* x : {"CATravi.xlsx", "R.xlsx", "C.xlsx", "CAPareti.xlsx", "Geometria.xlsx", "Carichi.xlsx"})
            EXPECT_GT(fs::file_size(fogli / x), 0u) << x;
        EXPECT_EQ(sierc::TabellaPiani(m).size(), static_cast<std::size_t>(R));
        EXPECT_EQ(sierc::TestoSpettro(m, 1).size(), 100u);
        // The modes where the section writes them: the block after the
        // storeys' displacements, ending four values before the section.
        const auto mo = sierc::ModiSierc(m);
        EXPECT_GT(mo.NumModi, 0u);
        EXPECT_EQ(mo.InizioModi + 5 * mo.NumModi + 4, sezioni[9].Valori.size());
        ASSERT_EQ(sierc::TestoModi(m).size(), mo.NumModi);
        EXPECT_EQ(sierc::TestoModi(m)[0], sezioni[9].Valori[mo.InizioModi + 1] + "\t" +
                                              sezioni[9].Valori[mo.InizioModi + 2] + "\t" +
                                              sezioni[9].Valori[mo.InizioModi + 3] + "\t" +
                                              sezioni[9].Valori[mo.InizioModi + 4]);
        fs::remove_all(fogli);
    }

    // The picks kept, read back equal; a second "Esporta" without changes
    // reopens the same file.
    checkdata::TDatiSierc d;
    d.Legge(e->Base + ".DatiSierc");
    EXPECT_EQ(d.VetCampate, s.Dati.VetCampate);
    EXPECT_EQ(d.VetColonne, s.Dati.VetColonne);
    EXPECT_EQ(d.VetPareti, s.Dati.VetPareti);
    EXPECT_EQ(d.NumCombSismX, s.Combinazioni.SismX.front());
    s.FlagRigeneraDati = false;
    // The file as generated, kept beside the test area when asked (to
    // compare the files of two builds).
    if (std::getenv("MOVRA_TIENI_PROVE") != nullptr)
        fs::copy_file(file, fs::path(file.string() + ".generato"), fs::copy_options::overwrite_existing);
    sierc::ScriviRigheFile(file, {"segno"});
    sierc::TEsitoGenerazioneSierc secondo;
    EXPECT_EQ(s.Esporta(secondo), file);
    EXPECT_EQ(sierc::LeggiRigheFile(file), std::vector<std::string>{"segno"});

    // "Edificio è regolare in pianta" (the typology's value 7) as the
    // checks found it, and not known without their finding: the empty
    // record of a run without the check, a record changed after the run
    // (its stamp refuses it), no record. Not known files "false" (never a
    // regularity no check found), with the regularity section empty and
    // the log's line.
    EXPECT_EQ(sezioni[4].Valori.at(7), "false");
    if (std::string(GetParam().nome) != "telaio")
        return;
    checks::TdatiStruCA regolare = r, vuoto;
    regolare.RegPia.Esito = {true, true, true, true};
    regolare.RegPia.EsitoGen = true;
    vuoto.Versione = checks::VersioneCtrlStru;
    const struct {
        const char* caso;
        const checks::TdatiStruCA* record;
        bool timbrato;
        const char* pianta;
        std::size_t valoriRegolarita;
    } casi[] = {{"regolare", &regolare, true, "true", 17},
                {"controllo non eseguito", &vuoto, true, "false", 0},
                {"cambiato dopo le verifiche", &regolare, false, "false", 0},
                {"nessun record", nullptr, false, "false", 0}};
    const std::string ctrl = e->Base + checks::SuffissoCtrlStru;
    for (const auto& k : casi) {
        fs::remove(ctrl);
        if (k.record != nullptr)
            k.record->Salva(ctrl);
        if (k.timbrato)
            checkdata::RinnovaTimbroFamiglie(e->Base, {checkdata::TFamigliaRecord::ControlliStruttura});
        s.FlagRigeneraDati = true;
        sierc::TEsitoGenerazioneSierc es;
        ASSERT_EQ(s.Esporta(es), file) << k.caso;
        const auto sz = sierc::LeggiSezioniSierc(sierc::LeggiRigheFile(file));
        ASSERT_EQ(sz.size(), 23u) << k.caso;
        EXPECT_EQ(sz[4].Valori.at(7), k.pianta) << k.caso;
        EXPECT_EQ(sz[8].Valori.size(), k.valoriRegolarita) << k.caso;
        const bool avviso = std::find(es.Avvisi.begin(), es.Avvisi.end(),
                                      std::string(sierc::AvvisoRegolaritaPiantaNonNota)) != es.Avvisi.end();
        EXPECT_EQ(avviso, k.valoriRegolarita == 0) << k.caso;
    }
}

// An assessment of the frame whose PGA run held every life-safety check up
// to the multiplier 0.6 of the site's action: the capacity is 0.6 times
// the SLV ag (riferimenti/pga_sierc.py), written where the seismic input
// section asks it; a cut result file writes 0 with a warning.
TEST(SiercEsempiCapacita, AccelerazioneSopportabileDallaCorsaPGA)
{
    auto e = esempio_test::CopiaEsempio("sierc-pga", {TEdificioEsempio::Telaio, true, false});
    e->Modello.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Vulnerabilita;
    });
    checkdata::ImpostaNomeFileTmp(e->Base);
    std::string b = "SEFPGA01";
    const int32_t n = 15;
    b.append(reinterpret_cast<const char*>(&n), 4);
    for (int k = 1; k <= n; ++k) {
        const double l = 0.1 * k;
        b.append(reinterpret_cast<const char*>(&l), 8);
    }
    for (const double l : {0.6, 0.4, 100000.0, 0.3, 0.5, 100000.0})
        b.append(reinterpret_cast<const char*>(&l), 8);
    const auto valore = [&](std::vector<std::string>& avvisi) {
        const auto s = sierc::RaccogliSorgentiSierc(e->Modello, &e->Calcolo);
        avvisi = s.AvvisiRaccolta;
        // Header, count, one value a line.
        std::vector<std::string> v;
        sierc::ScriviSezioneInputSismico(s, v, avvisi);
        EXPECT_EQ(v.at(0), "//INPUT SISMICO");
        EXPECT_EQ(v.at(1), std::to_string(v.size() - 2));
        // After the spectrum rows: "0", the capacity, "100".
        const auto cento = std::find(v.begin() + 12, v.end(), "100");
        EXPECT_NE(cento, v.end());
        return *(cento - 1);
    };
    std::ofstream(e->Base + ".calcolazionePGA", std::ios::binary | std::ios::trunc) << b;
    const auto conta = [](const std::vector<std::string>& avvisi, const char* testo) {
        return std::count_if(avvisi.begin(), avvisi.end(),
                             [&](const std::string& a) { return a.find(testo) != std::string::npos; });
    };
    std::vector<std::string> avvisi;
    EXPECT_NEAR(e->Modello.DatiGenModello.StrutturaDatiGenerali.Sito.Pericolosita[3].ag, 0.2607, 5e-5);
    EXPECT_EQ(valore(avvisi), "0.156");
    EXPECT_EQ(conta(avvisi, "PGA"), 0);
    std::ofstream(e->Base + ".calcolazionePGA", std::ios::binary | std::ios::trunc) << b.substr(0, 30);
    EXPECT_EQ(valore(avvisi), "0.000");
    EXPECT_EQ(conta(avvisi, "valutazione della PGA non leggibili"), 1);
    EXPECT_EQ(conta(avvisi, "manca la valutazione della PGA"), 1);
}

// Infill panels of a masonry typology under the frame's first storey, two
// along x on the front line (y 0) and two along y on the right-hand line
// (x 10 m): their struts as the analysis model builds them, and the
// storey's stiffness and centre from them (riferimenti/tamponature_sierc.py,
// the strut widths by Al-Chaar's rule).
TEST(SiercEsempiTamponature, PannelliDelPrimoPianoDelTelaio)
{
    auto e = esempio_test::CopiaEsempio("sierc-tamponature", {TEdificioEsempio::Telaio, true, true});
    e->Modello.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        nubrel::TTipoTamponamento tt;
        tt.Nome = "Laterizio";
        tt.Peso = 300;
        tt.Spessore = 30;
        tt.ModuloElastico = 30000;
        d.TipiTamponamento = {tt};
    });
    for (const auto& [f1, f2] : {std::pair{1, 2}, std::pair{2, 3}, std::pair{3, 6}, std::pair{6, 9}}) {
        nubrel::TCarico c;
        c.Filo1 = f1;
        c.Filo2 = f2;
        c.TipoTamponamento = 1;
        c.RapportoPieni = 1;
        e->Modello.InserisciCarico(c, 0);
    }
    const auto puntoni = sierc::PuntoniTamponamentiSierc(e->Modello, e->Calcolo);
    ASSERT_EQ(puntoni.size(), 8u);
    for (const auto& p : puntoni)
        EXPECT_EQ(p.Livello, 1);
    const auto t = sierc::CalcolaRigidezzeTamponamenti(puntoni, e->Calcolo.GetPSefInput()->NumPianiReali);
    ASSERT_GE(t.size(), 2u);
    EXPECT_NEAR(t[1].KX, 165276.4, 0.05);
    EXPECT_NEAR(t[1].KY, 154121.1, 0.05);
    EXPECT_NEAR(t[1].Xc / 100, 10.0, 1e-6);
    EXPECT_NEAR(t[1].Yc / 100, 0.0, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Esempi, SiercEsempi,
                         ::testing::Values(TCasoEsempio{"telaio", {TEdificioEsempio::Telaio, true, true}},
                                           TCasoEsempio{"pareti", {TEdificioEsempio::Pareti, false, true}}),
                         [](const ::testing::TestParamInfo<TCasoEsempio>& i) { return std::string(i.param.nome); });

// The masonry example: no concrete member to pick, and still the whole
// file, read by the independent reader section by section: the structural
// data hold material 1's five strengths, the member sections are empty and
// the pages compile without member items.
TEST(SiercEsempiMuratura, FileSenzaMembriInCementoArmato)
{
    auto e = esempio_test::CopiaEsempio("sierc-muratura", {TEdificioEsempio::Muratura, false, true});
    checkdata::ImpostaNomeFileTmp(e->Base);
    sierc::TSceltaSierc s(e->Modello, &e->Calcolo);
    s.Apri();
    for (const auto& famiglia : s.DatiVer)
        for (const auto& d : famiglia)
            EXPECT_FALSE(d.Pre);
    s.Applica(0, 0, 0, 0);
    sierc::TEsitoGenerazioneSierc esito;
    const fs::path file = s.Esporta(esito);
    ASSERT_FALSE(esito.Bloccata);
    const std::string cmd =
        "python3 " MOVRA_SOURCE_DIR "/tests/modules/sierc/riferimenti/sezioni_sierc.py '" + file.string() + "'";
    ASSERT_EQ(std::system((cmd + " > /dev/null").c_str()), 0) << cmd;
    const auto sezioni = sierc::LeggiSezioniSierc(sierc::LeggiRigheFile(file));
    ASSERT_EQ(sezioni.size(), 23u);
    EXPECT_EQ(sezioni[10].Valori.size(), 5u);
    for (std::size_t k = 11; k <= 21; ++k)
        EXPECT_TRUE(sezioni[k].Valori.empty()) << sezioni[k].Intestazione;
    ControllaPagineCompilate(file, sezioni, "muratura");
}

// The picking view over the framed example: the pick codes, the kinds'
// colours, the members shortened in the picking mode, the unpickable ones
// hidden there and translucent outside it, the box under the mouse and a
// kind given to a whole column line. Figures: riferimenti/vista_scelta_sierc.py.
TEST(SiercVistaScelta, ScenaCodiciEFiloDeiPilastri)
{
    using sierc::TVisVerSelElem;
    // The codes both ways, and codes of no element.
    const struct {
        TVisVerSelElem f;
        int n;
        int32_t codice;
    } codici[] = {{TVisVerSelElem::SelElem_Travi, 12, 12},
                  {TVisVerSelElem::SelElem_Pilastri, 7, 100007},
                  {TVisVerSelElem::SelElem_Pareti, 3, 200003},
                  {TVisVerSelElem::SelElem_Colonna, 5, 800005}};
    for (const auto& c : codici) {
        EXPECT_EQ(sierc::CodiceVistaSierc(c.f, c.n), c.codice);
        const auto d = sierc::DecodificaCodiceVistaSierc(c.codice);
        EXPECT_EQ(d.Famiglia, c.f);
        EXPECT_EQ(d.Numero, c.n);
    }
    for (const int32_t c : {-1, 300000, 799999, 900000})
        EXPECT_EQ(sierc::DecodificaCodiceVistaSierc(c).Numero, 0) << c;
    // The popup: kind 0 first, eight beam kinds under their submenus.
    const auto travi = sierc::VociMenuVistaSierc(TVisVerSelElem::SelElem_Travi);
    ASSERT_EQ(travi.size(), 9u);
    EXPECT_EQ(travi[0].Tipo, 0);
    EXPECT_EQ(travi[1].Percorso, (std::vector<std::string>{"Copertura", "Interno"}));
    EXPECT_EQ(travi[1].Tipo, 9);
    EXPECT_EQ(travi[8].Percorso, (std::vector<std::string>{"Piano", "Esterno"}));
    EXPECT_EQ(travi[8].Tipo, 8);
    EXPECT_EQ(sierc::VociMenuVistaSierc(TVisVerSelElem::SelElem_Colonna).size(), 5u);
    EXPECT_EQ(sierc::VociMenuVistaSierc(TVisVerSelElem::SelElem_Pareti).back().Tipo, 13);

    auto e = esempio_test::CopiaEsempio("sierc-vista", {TEdificioEsempio::Telaio, true, true});
    checkdata::ImpostaNomeFileTmp(e->Base);
    sierc::TSceltaSierc s(e->Modello, &e->Calcolo);
    s.Apri();
    const int trave = PrimoSelezionabile(s.DatiVer[0]);
    ASSERT_GT(trave, 0);
    ASSERT_TRUE(s.Assegna(TVisVerSelElem::SelElem_Travi, trave, checkdata::TDatiSierc_TipoElem_PiaTraIntY));
    const auto testo = sierc::TestoVistaSierc(s, trave);
    EXPECT_EQ(testo[0], "Trave " + std::to_string(trave));
    EXPECT_EQ(testo[1], "Pia. - Tra. Int. Y");
    EXPECT_EQ(sierc::TestoVistaSierc(s, 0)[0], "");

    // The beam's member(s) in the picking mode: kind 7's colour, shortened
    // by a tenth of the member at each end.
    const auto& aste = e->Modello.GestioneAste;
    const auto scena = sierc::ScenaVistaSceltaSierc(e->Modello, s, {true, trave});
    int linee = 0, traslucidi = 0;
    for (const auto& o : scena.Oggetti) {
        if (o.Forma != corlin::TFormaOggettoPanel3D::Linea)
            continue;
        EXPECT_EQ(o.Colore >> 24, 0xFFu) << "picking mode draws only pickable members";
        if (o.Codice != trave)
            continue;
        ++linee;
        EXPECT_EQ(o.Colore, 4280897421u); // ARGB 255, 41, 79, 141
        EXPECT_TRUE(o.Evidenziato);
    }
    EXPECT_GE(linee, 1);
    bool confrontata = false;
    for (int p = 0; p <= aste.numPiani() && !confrontata; ++p)
        for (int n = 1; n <= aste.numElementi(p) && !confrontata; ++n) {
            const auto& a = aste.Elem(p, n).Asta;
            if (a.IndiceVerifica != trave || !nubrel::AstaOrizzontale(a.TipoAsta))
                continue;
            const auto n1 = e->Modello.GestioneNodi.getNodo(a.Piano1, a.Filo1);
            const auto n2 = e->Modello.GestioneNodi.getNodo(a.Piano2, a.Filo2);
            const double x1 = n1.X + (n2.X - n1.X) / 10, x2 = n2.X - (n2.X - n1.X) / 10;
            bool trovata = false;
            for (const auto& o : scena.Oggetti)
                if (o.Forma == corlin::TFormaOggettoPanel3D::Linea && o.Codice == trave &&
                    std::abs(o.P[0][0] - x1) < 1e-3 && std::abs(o.P[1][0] - x2) < 1e-3)
                    trovata = true;
            EXPECT_TRUE(trovata) << "member " << n << " of storey " << p;
            confrontata = true;
        }
    EXPECT_TRUE(confrontata);
    // The solid view: the beam as the faces of its section swept along it
    // (four sides and two ends of the rectangle), no line left for it.
    const auto solida = sierc::ScenaVistaSceltaSierc(e->Modello, s, {true, trave, true});
    int facce = 0, lineeSolida = 0;
    for (const auto& o : solida.Oggetti)
        if (o.Codice == trave) {
            facce += o.Forma == corlin::TFormaOggettoPanel3D::Faccia ? 1 : 0;
            lineeSolida += o.Forma == corlin::TFormaOggettoPanel3D::Linea ? 1 : 0;
        }
    EXPECT_EQ(facce, 6 * linee);
    EXPECT_EQ(lineeSolida, 0);
    // Outside the picking mode every member is drawn, the unpickable ones
    // translucent (alpha 0.7) in dark grey.
    const auto tutta = sierc::ScenaVistaSceltaSierc(e->Modello, s, {false, 0});
    int membri = 0;
    for (const auto& o : tutta.Oggetti)
        if (o.Forma == corlin::TFormaOggettoPanel3D::Linea) {
            ++membri;
            if ((o.Colore >> 24) != 0xFFu) {
                ++traslucidi;
                EXPECT_EQ(o.Colore, 3006279728u); // ARGB 179, 48, 48, 48
            }
        }
    EXPECT_GT(membri, linee);
    EXPECT_GT(traslucidi, 0);

    // A column line: the kind on every pickable column through the node,
    // taken from a column of another line that held it.
    const int pilastro = PrimoSelezionabile(s.DatiVer[1]);
    ASSERT_GT(pilastro, 0);
    int filo = 0;
    for (int p = 0; p <= aste.numPiani() && filo == 0; ++p)
        for (int n = 1; n <= aste.numElementi(p) && filo == 0; ++n) {
            const auto& a = aste.Elem(p, n).Asta;
            if (a.IndiceVerifica == pilastro && !nubrel::AstaOrizzontale(a.TipoAsta))
                filo = a.Filo1;
        }
    ASSERT_GT(filo, 0);
    // A pickable column on another line, given kind 2 beforehand.
    int altro = 0;
    for (int p = 0; p <= aste.numPiani() && altro == 0; ++p)
        for (int n = 1; n <= aste.numElementi(p) && altro == 0; ++n) {
            const auto& a = aste.Elem(p, n).Asta;
            if (!nubrel::AstaOrizzontale(a.TipoAsta) && a.Filo1 != filo && a.Filo2 != filo && a.IndiceVerifica > 0 &&
                static_cast<std::size_t>(a.IndiceVerifica) < s.DatiVer[1].size() && s.DatiVer[1][a.IndiceVerifica].Pre)
                altro = a.IndiceVerifica;
        }
    ASSERT_GT(altro, 0);
    ASSERT_TRUE(s.Assegna(TVisVerSelElem::SelElem_Pilastri, altro, checkdata::TDatiSierc_TipoElem_PilSuX));
    const int prese = sierc::AssegnaColonnaVistaSierc(s, e->Modello, filo, checkdata::TDatiSierc_TipoElem_PilSuX);
    EXPECT_GE(prese, 1);
    EXPECT_EQ(s.DatiVer[1][static_cast<std::size_t>(altro)].Val, 0);
    EXPECT_EQ(s.DatiVer[1][static_cast<std::size_t>(pilastro)].Val, checkdata::TDatiSierc_TipoElem_PilSuX);
    int conKind = 0;
    for (const auto& d : s.DatiVer[1])
        conKind += d.Val == checkdata::TDatiSierc_TipoElem_PilSuX ? 1 : 0;
    EXPECT_EQ(conKind, prese);
    // Kind 0 on the line clears only that line's columns.
    ASSERT_TRUE(s.Assegna(TVisVerSelElem::SelElem_Pilastri, altro, checkdata::TDatiSierc_TipoElem_PilAng));
    EXPECT_EQ(sierc::AssegnaColonnaVistaSierc(s, e->Modello, filo, 0), prese);
    EXPECT_EQ(s.DatiVer[1][static_cast<std::size_t>(pilastro)].Val, 0);
    EXPECT_EQ(s.DatiVer[1][static_cast<std::size_t>(altro)].Val, checkdata::TDatiSierc_TipoElem_PilAng);
    // A beam kind is refused on a line.
    EXPECT_EQ(sierc::AssegnaColonnaVistaSierc(s, e->Modello, filo, checkdata::TDatiSierc_TipoElem_PiaTraIntX), 0);
}

namespace {

// The area of a flat face (cm²).
double AreaFaccia(const std::vector<corlin::TPunto3>& p)
{
    std::array<double, 3> n{};
    for (std::size_t i = 1; i + 1 < p.size(); ++i) {
        std::array<double, 3> u{}, v{};
        for (std::size_t k = 0; k < 3; ++k) {
            u[k] = p[i][k] - p[0][k];
            v[k] = p[i + 1][k] - p[0][k];
        }
        n[0] += u[1] * v[2] - u[2] * v[1];
        n[1] += u[2] * v[0] - u[0] * v[2];
        n[2] += u[0] * v[1] - u[1] * v[0];
    }
    return std::hypot(n[0], n[1], n[2]) / 2;
}

bool Membro(const corlin::TOggettoPanel3D& o)
{
    return o.Forma == corlin::TFormaOggettoPanel3D::Linea && o.Codice > 0;
}

} // namespace

// The view's storey and frame filter, the slabs drawn as context outside
// the picking mode and the nodes' view, on the framed example.
TEST(SiercVistaScelta, FiltroPianiETelaiContestoENodi)
{
    auto e = esempio_test::CopiaEsempio("sierc-vista-filtro", {TEdificioEsempio::Telaio, true, true});
    checkdata::ImpostaNomeFileTmp(e->Base);
    auto& m = e->Modello;
    sierc::TSceltaSierc s(m, &e->Calcolo);
    s.Apri();
    sierc::TOpzioniVistaSierc o;
    o.SoloSelezionabili = false;
    const auto tutta = sierc::ScenaVistaSceltaSierc(m, s, o);
    const auto membri = std::count_if(tutta.Oggetti.begin(), tutta.Oggetti.end(), Membro);
    ASSERT_GT(membri, 0);
    // One storey at a time: only that storey's items; every member on one
    // storey; the box the whole model's.
    long long perPiano = 0;
    for (int k = 0; k <= m.GestioneAste.numPiani(); ++k) {
        o.Piano = k;
        const auto sc = sierc::ScenaVistaSceltaSierc(m, s, o);
        for (const auto& x : sc.Oggetti)
            EXPECT_EQ(x.Piano, k);
        perPiano += std::count_if(sc.Oggetti.begin(), sc.Oggetti.end(), Membro);
        EXPECT_EQ(sc.Minimo, tutta.Minimo) << k;
        EXPECT_EQ(sc.Massimo, tutta.Massimo) << k;
    }
    EXPECT_EQ(perPiano, membri);
    o.Piano = -1;
    // A frame of two lines (a beam's): its beams and the columns on its
    // lines, the nodes on them, no slab.
    int f1 = 0, f2 = 0;
    for (int p = 0; p <= m.GestioneAste.numPiani() && f1 == 0; ++p)
        for (int n = 1; n <= m.GestioneAste.numElementi(p) && f1 == 0; ++n) {
            const auto& a = m.GestioneAste.Elem(p, n).Asta;
            if (nubrel::AstaOrizzontale(a.TipoAsta) && a.Nascosta == 0 && a.Filo1 != a.Filo2)
                f1 = a.Filo1, f2 = a.Filo2;
        }
    ASSERT_GT(f1, 0);
    m.Telai.Dati().push_back({f1, f2});
    o.Telaio = m.Telai.numElems();
    std::multiset<int32_t> attesi, trovati;
    for (int p = 0; p <= m.GestioneAste.numPiani(); ++p)
        for (int n = 1; n <= m.GestioneAste.numElementi(p); ++n) {
            const auto& a = m.GestioneAste.Elem(p, n).Asta;
            const auto sul = [&](int f) { return f == f1 || f == f2; };
            if (a.Nascosta == 0 && !m.ePilHZero(p, n) && sul(a.Filo1) && sul(a.Filo2))
                attesi.insert(nubrel::AstaOrizzontale(a.TipoAsta) ? a.IndiceVerifica
                                                                   : sierc::CodiceBasePilastri + a.IndiceVerifica);
        }
    const auto telaio = sierc::ScenaVistaSceltaSierc(m, s, o);
    for (const auto& x : telaio.Oggetti) {
        if (Membro(x))
            trovati.insert(x.Codice);
        else if (x.Forma == corlin::TFormaOggettoPanel3D::Sfera) {
            const auto d = sierc::DecodificaCodiceVistaSierc(x.Codice);
            EXPECT_TRUE(d.Numero == f1 || d.Numero == f2) << d.Numero;
        } else
            ADD_FAILURE() << "fuori dal telaio: codice " << x.Codice;
    }
    EXPECT_FALSE(attesi.empty());
    EXPECT_EQ(trovati, attesi);
    o.Telaio = 0;
    // The slabs as grey context, never picked: the plates and rafts and the
    // floor panels of a type the checks calculate, one face each in the
    // solid view; none in the picking mode.
    const auto norma = m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa;
    const auto& tipi = m.DatiGenModello.StrutturaDatiGenerali.TipiSolaio;
    long long pannelli = 0;
    for (const nubrel::TSolai* solai : {&m.SolaiPlatee, &m.SolaiMaglie})
        for (int p = 0; p <= solai->numPiani(); ++p)
            for (int n = 1; n <= solai->numElementi(p); ++n) {
                const int t = solai->Elem(p, n).TipoSolaio;
                pannelli += solai == &m.SolaiPlatee ||
                            (t >= 1 && t <= static_cast<int>(tipi.size()) &&
                             checkdata::TipoSolaioVerificabile(tipi[static_cast<std::size_t>(t - 1)].Solaio.Tipo, norma));
            }
    ASSERT_GT(pannelli, 0);
    const auto contesto = [](const corlin::TScenaPanel3D& sc, corlin::TFormaOggettoPanel3D f) {
        return std::count_if(sc.Oggetti.begin(), sc.Oggetti.end(), [f](const corlin::TOggettoPanel3D& x) {
            return x.Forma == f && x.Codice == 0 && x.Colore == sierc::ColoreContestoVistaSierc && !x.Evidenziato;
        });
    };
    o.Solida = true;
    EXPECT_EQ(contesto(sierc::ScenaVistaSceltaSierc(m, s, o), corlin::TFormaOggettoPanel3D::Faccia), pannelli);
    o.Solida = false;
    EXPECT_GE(contesto(tutta, corlin::TFormaOggettoPanel3D::Linea), 3 * pannelli);
    o.SoloSelezionabili = true;
    EXPECT_EQ(contesto(sierc::ScenaVistaSceltaSierc(m, s, o), corlin::TFormaOggettoPanel3D::Linea), 0);
    // The nodes' view: every node white, nothing to pick.
    o.SoloNodi = true;
    long long nodi = 0;
    for (int p = 0; p <= m.GestioneNodi.numPiani(); ++p)
        nodi += m.GestioneNodi.numElementi(p);
    const auto soloNodi = sierc::ScenaVistaSceltaSierc(m, s, o);
    EXPECT_EQ(static_cast<long long>(soloNodi.Oggetti.size()), nodi);
    for (const auto& x : soloNodi.Oggetti) {
        EXPECT_EQ(x.Forma, corlin::TFormaOggettoPanel3D::Sfera);
        EXPECT_EQ(x.Codice, 0);
        EXPECT_EQ(x.Colore, 4294967295u); // ARGB 255, 255, 255, 255
    }
}

// A wall with openings in the solid view: its faces cover the wall less
// the openings; as a line drawing it stays one face.
TEST(SiercVistaScelta, PareteConApertureNellaVistaSolida)
{
    auto e = esempio_test::CopiaEsempio("sierc-vista-aperture", {TEdificioEsempio::Pareti, false, true});
    checkdata::ImpostaNomeFileTmp(e->Base);
    const auto& m = e->Modello;
    sierc::TSceltaSierc s(m, &e->Calcolo);
    s.Apri();
    int piano = -1, num = 0;
    for (int p = 0; p <= m.Muri.numPiani() && num == 0; ++p)
        for (int n = 1; n <= m.Muri.numElementi(p) && num == 0; ++n) {
            const auto& w = m.Muri.Elem(p, n);
            const auto i = static_cast<std::size_t>(w.IndiceVerifica);
            if (w.NumFori > 0 && w.DeltaZIni == 0 && w.DeltaZFin == 0 && i >= 1 && i < s.DatiVer[2].size() &&
                s.DatiVer[2][i].Pre)
                piano = p, num = n;
        }
    ASSERT_GT(num, 0) << "the walls example has a pickable wall with openings";
    const auto& w = m.Muri.Elem(piano, num);
    const int32_t codice = sierc::CodiceVistaSierc(sierc::TVisVerSelElem::SelElem_Pareti, w.IndiceVerifica);
    // Its share of the code: the model walls of the same check element.
    double pieno = 0, vuoti = 0;
    for (int p = 0; p <= m.Muri.numPiani(); ++p)
        for (int n = 1; n <= m.Muri.numElementi(p); ++n) {
            const auto& x = m.Muri.Elem(p, n);
            if (x.IndiceVerifica != w.IndiceVerifica || x.Tamponamento != 0)
                continue;
            pieno += m.Muri.getLunghezza(n, p) * static_cast<double>(x.Altezza);
            for (int f = 1; f <= x.NumFori; ++f)
                vuoti += static_cast<double>(x.Fori[f].B) * x.Fori[f].H;
        }
    ASSERT_GT(vuoti, 0);
    const auto area = [&](bool solida, int& facce) {
        sierc::TOpzioniVistaSierc o;
        o.SoloSelezionabili = false;
        o.Solida = solida;
        double a = 0;
        facce = 0;
        for (const auto& x : sierc::ScenaVistaSceltaSierc(m, s, o).Oggetti)
            if (x.Codice == codice && x.Forma == corlin::TFormaOggettoPanel3D::Faccia) {
                a += AreaFaccia(x.P);
                ++facce;
            }
        return a;
    };
    int facceSolida = 0, facceLinee = 0;
    EXPECT_NEAR(area(true, facceSolida), pieno - vuoti, 1e-3 * pieno);
    EXPECT_NEAR(area(false, facceLinee), pieno, 1e-3 * pieno);
    EXPECT_GT(facceSolida, facceLinee);
}


// The ties in the joint at a column's foot, from the examples' own check
// runs (riferimenti/strutturali_pilastri_sierc.py): a foot on the
// foundation (the frame's ground beams' joints have no joint check, the
// walls example's raft no joint record) takes the column's foot block; a
// foot on a floor the spacing its joint check designed, mm to cm.
TEST(SiercEsempiPilastri, PassoStaffeNelNodoDalleVerifiche)
{
    struct TCaso {
        const char* nome;
        TEdificioEsempio edificio;
        int colonna; // record, from 0
        std::optional<double> nodo;
        const char* file;
    };
    const TCaso casi[] = {
        {"telaio, filo 1 piano 1: piede in fondazione, blocco 50 mm", TEdificioEsempio::Telaio, 0, std::nullopt, "5.00"},
        {"telaio, filo 1 piano 2: nodo Ø8/100 mm", TEdificioEsempio::Telaio, 1, 10.0, "10.00"},
        {"telaio, filo 2 piano 2: nodo Ø10/80 mm", TEdificioEsempio::Telaio, 4, 8.0, "8.00"},
        {"pareti, filo 1 piano 1: piede sulla platea, blocco 90 mm", TEdificioEsempio::Pareti, 0, std::nullopt, "9.00"},
        {"pareti, filo 1 piano 2: nodo Ø8/80 mm", TEdificioEsempio::Pareti, 1, 8.0, "8.00"},
        {"pareti, filo 2 piano 2: nodo Ø8/50 mm", TEdificioEsempio::Pareti, 3, 5.0, "5.00"},
    };
    for (const auto edificio : {TEdificioEsempio::Telaio, TEdificioEsempio::Pareti}) {
        auto e = esempio_test::CopiaEsempio("sierc-passo-nodo", {edificio, edificio == TEdificioEsempio::Telaio, true});
        checkdata::ImpostaNomeFileTmp(e->Base);
        for (const auto& c : casi) {
            if (c.edificio != edificio)
                continue;
            auto col = std::make_unique<checkdata::TColonna>();
            checkdata::TColonna::FileApri(false);
            col->FileRead(c.colonna);
            checkdata::TColonna::FileChiudi();
            const auto p = sierc::PilastroDaRecord(e->Modello, *col, checkdata::TDatiSierc_TipoElem_PilCen);
            EXPECT_EQ(p.PassoNodo.has_value(), c.nodo.has_value()) << c.nome;
            if (p.PassoNodo && c.nodo)
                EXPECT_DOUBLE_EQ(*p.PassoNodo, *c.nodo) << c.nome;
            EXPECT_EQ(sierc::TestoPassoStaffeNodoSierc(p), c.file) << c.nome;
        }
        // Without the joint records the joint is not given by its check.
        fs::remove(checkdata::NomeFileLavoro(".NodiStru"));
        auto col = std::make_unique<checkdata::TColonna>();
        checkdata::TColonna::FileApri(false);
        col->FileRead(1);
        checkdata::TColonna::FileChiudi();
        EXPECT_FALSE(sierc::CalcolaPassoStaffeNodoSierc(e->Modello, *col).has_value());
    }
}
