// The results part of the report on the calculated examples. Every number
// is compared with the results read straight from the solver's result file
// by a reader of this test (its own byte layout parser, sharing nothing with
// the solver's reader or the report), combined by hand where the report
// shows envelopes or combinations. Reference scripts beside the test:
// riferimenti/risultati_formati.py (number formats) and
// riferimenti/pericolosita_allegato.py (the hazard annex).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "EsempioRelazione.h"
#include "RelazioneParagrafi.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/RtfLettura.h"
#include "report/UScriviRelazione.h"
#include "report/members/URelazione_AsteGeneriche.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/results/URelazione_Calcolo.h"
#include "platform/corlin/Tsef_IeT.h"
#include "platform/vantor/Errori.h"
#include "report/results/URelazione_Risultati.h"
#include "support/cartella_condivisa.h"

namespace fs = std::filesystem;

namespace {

// ---------------------------------------------------------------------------
// The result file read by this test: the index at the end names, per check
// kind, its modes and where each load condition's block starts; a block
// holds the nodal displacements and reactions (six per node, then six per
// master), the start forces of the members (six per member, local axes, the
// force the start node exerts on the member) and, for a spectral condition,
// the combined member diagrams (20 stations of nine values per member).

struct TCasoLettoRis {
    bool spettrale = false;
    std::vector<double> spost, reaz, forzeIni, spostLoc, diagrammi, piastre;
};
struct TModoLettoRis {
    double periodo = 0, frequenza = 0;
    std::array<double, 6> massa{};
};
struct TVerificaLettaRis {
    int tipo = 0;
    std::vector<TModoLettoRis> modi;
    bool raggiunta = false;
    std::vector<int64_t> posizioni;
};

class TLettoreRisultatiRis {
public:
    explicit TLettoreRisultatiRis(const fs::path& file)
    {
        std::ifstream f(file, std::ios::binary);
        b_.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
        if (b_.size() < 20 || b_.compare(0, 8, "MOVRASEF") != 0)
            throw std::runtime_error("non è un file dei risultati");
        std::size_t p = 12;
        p = static_cast<std::size_t>(I64(p));
        const int64_t nv = I64(p);
        for (int64_t v = 0; v < nv; ++v) {
            TVerificaLettaRis x;
            x.tipo = b_.at(p++);
            const int64_t nm = I64(p);
            for (int64_t k = 0; k < nm; ++k) {
                TModoLettoRis m;
                m.periodo = D(p);
                m.frequenza = D(p);
                p += 8 + 48; // omega, participation factors
                for (auto& q : m.massa)
                    q = D(p);
                x.modi.push_back(m);
            }
            p += 96; // total and reached mass
            x.raggiunta = b_.at(p++) != 0;
            p += 4;
            const int64_t nf = I64(p);
            for (int64_t k = 0; k < nf; ++k)
                p += 8 * static_cast<std::size_t>(I64(p));
            const int64_t np = I64(p);
            p += 76 * static_cast<std::size_t>(np);
            const int64_t nc = I64(p);
            for (int64_t k = 0; k < nc; ++k)
                x.posizioni.push_back(I64(p));
            verifiche_.push_back(x);
        }
    }
    const TVerificaLettaRis& Verifica(int tipo) const
    {
        for (const auto& v : verifiche_)
            if (v.tipo == tipo)
                return v;
        throw std::runtime_error("tipo di verifica assente");
    }
    bool HaVerifica(int tipo) const
    {
        return std::any_of(verifiche_.begin(), verifiche_.end(), [&](const auto& v) { return v.tipo == tipo; });
    }
    TCasoLettoRis Caso(int tipo, int condizione) const
    {
        std::size_t p = static_cast<std::size_t>(Verifica(tipo).posizioni.at(static_cast<std::size_t>(condizione)));
        TCasoLettoRis c;
        c.spettrale = b_.at(p++) != 0;
        for (auto* v : {&c.spost, &c.reaz, &c.forzeIni, &c.spostLoc, &c.diagrammi, &c.piastre}) {
            const auto n = static_cast<std::size_t>(I64(p));
            v->resize(n);
            if (n)
                std::memcpy(v->data(), b_.data() + p, 8 * n);
            p += 8 * n;
        }
        return c;
    }

private:
    int64_t I64(std::size_t& p) const
    {
        int64_t x;
        std::memcpy(&x, b_.data() + p, 8);
        p += 8;
        return x;
    }
    double D(std::size_t& p) const
    {
        double x;
        std::memcpy(&x, b_.data() + p, 8);
        p += 8;
        return x;
    }
    std::string b_;
    std::vector<TVerificaLettaRis> verifiche_;
};

// The start-station resultants of a member in one condition: N, Mt, Mxz,
// Txz, Mxy, Txy (daN, daN*cm). Static conditions from the start forces
// (N tension positive: the opposite of the axial force the start node
// exerts; Mxz and Txz from the moment about and the force along local z,
// Mxy and Txy from local y), spectral ones from the stored diagram.
std::array<double, 6> InizioAstaRis(const TCasoLettoRis& c, int asta)
{
    const std::size_t ia = static_cast<std::size_t>(asta - 1);
    if (c.spettrale) {
        std::array<double, 6> r{};
        for (std::size_t k = 0; k < 6; ++k)
            r[k] = c.diagrammi.at(ia * 180 + 3 + k);
        return r;
    }
    const double* F = c.forzeIni.data() + 6 * ia;
    return {-F[0], -F[3], F[4], F[2], -F[5], F[1]};
}

// ---------------------------------------------------------------------------
// The document read back: headings and tables in order.

struct TDocumentoRis {
    std::vector<std::variant<vantor::RtfLettoParagrafo, vantor::RtfLettoTabella>> blocchi;
    std::string testo;

    // Read once: the text is that of the same blocks.
    explicit TDocumentoRis(const fs::path& file)
    {
        vantor::RtfLetto letto = LeggiFileRtf(file);
        testo = TestoBlocchiRtf(letto);
        blocchi = std::move(letto.blocchi);
    }
    // The first table after the paragraphs holding each text of `percorso`
    // in turn; nullptr when there is none.
    const vantor::RtfLettoTabella* Tabella(std::initializer_list<std::string> percorso, int salta = 0) const
    {
        auto it = percorso.begin();
        for (const auto& b : blocchi) {
            if (const auto* p = std::get_if<vantor::RtfLettoParagrafo>(&b)) {
                if (it != percorso.end() && p->testo.find(*it) != std::string::npos)
                    ++it;
            } else if (it == percorso.end()) {
                if (salta-- == 0)
                    return &std::get<vantor::RtfLettoTabella>(b);
            }
        }
        return nullptr;
    }
};

double NumeroRis(const std::string& c) { return std::stod(c.substr(0, c.find('('))); }

// Half a unit of the last printed digit, with a margin for the binary value.
double MezzaUnitaRis(const std::string& c)
{
    const std::string t = c.substr(0, c.find('('));
    const auto e = t.find('E');
    if (e != std::string::npos)
        return 0.5 * std::pow(10.0, std::stoi(t.substr(e + 1))) * (1 + 1e-9);
    const auto punto = t.find('.');
    const int dec = punto == std::string::npos ? 0 : static_cast<int>(t.size() - punto - 1);
    return 0.5 * std::pow(10.0, -dec) + 1e-9;
}

#define EXPECT_STAMPATO(cella, valore) \
    EXPECT_NEAR(NumeroRis(cella), (valore), MezzaUnitaRis(cella) + 1e-9 * std::fabs(valore)) << (cella)

// ---------------------------------------------------------------------------
// Hand combinations over the conditions read, with the model's coefficients:
// seismic conditions enter with the sign that gives the extreme.

struct TCombinatoreRis {
    const nubrel::TInputMovra& m;
    corlin::TVetDatiInviluppo def;
    std::vector<int> tipiAzioni; // kind of each position (1..)
    explicit TCombinatoreRis(const nubrel::TInputMovra& modello) : m(modello)
    {
        m.DatiGenModello.getDatiInviluppi(def);
        tipiAzioni = m.DatiGenModello.GetAzioniValide();
    }
    bool Sismica(int pos) const
    {
        const int t = tipiAzioni.at(static_cast<std::size_t>(pos - 1));
        return t >= 4 && t <= 8;
    }
    // The extremes with the combinations (from 1) that give them, and the
    // runner-up of each (to tell a clear extreme from a tie).
    struct TEstremi {
        double mn = 1e300, mx = -1e300, mn2 = 1e300, mx2 = -1e300;
        int cmn = 0, cmx = 0;
    };
    template <class F>
    TEstremi Estremi(int tipo, int gruppo, F valore) const
    {
        TEstremi e;
        const auto& d = def[static_cast<std::size_t>(tipo)];
        for (int j = 1; j <= d.NumComb; ++j) {
            const auto [a, b] = MinMax(tipo, gruppo, valore, j);
            if (a < e.mn) {
                e.mn2 = e.mn;
                e.mn = a;
                e.cmn = j;
            } else {
                e.mn2 = std::min(e.mn2, a);
            }
            if (b > e.mx) {
                e.mx2 = e.mx;
                e.mx = b;
                e.cmx = j;
            } else {
                e.mx2 = std::max(e.mx2, b);
            }
        }
        return e;
    }
    // Extremes over the combinations of `tipo` (or only combination `sola`)
    // of a value given per condition position.
    template <class F>
    std::pair<double, double> MinMax(int tipo, int gruppo, F valore, int sola = 0) const
    {
        const auto& d = def[static_cast<std::size_t>(tipo)];
        double mn = 1e300, mx = -1e300;
        for (int j = 0; j < d.NumComb; ++j) {
            if (sola && j + 1 != sola)
                continue;
            double s = 0, t = 0;
            for (std::size_t r = 1; r < d.PosAzioni.size(); ++r) {
                const double k = d.C(gruppo, static_cast<int>(r), j);
                if (k == 0)
                    continue;
                const int pos = d.PosAzioni[r];
                const double v = valore(pos);
                if (Sismica(pos))
                    t += std::fabs(k * v);
                else
                    s += k * v;
            }
            mn = std::min(mn, s - t);
            mx = std::max(mx, s + t);
        }
        return {mn, mx};
    }
};

// The vertical resultant (daN, up positive) of the loads of one condition of
// the solver input: nodal forces, members' global loads and end forces.
double CaricoVerticaleRis(const corlin::TSefInput& s, int c)
{
    const auto uc = static_cast<std::size_t>(c);
    double F = 0;
    for (int i = 1; i <= s.NumNodi; ++i)
        if (uc < s.Nodi[static_cast<std::size_t>(i)].Forze.size())
            F += s.Nodi[static_cast<std::size_t>(i)].Forze[uc].Z;
    for (int m = 1; m <= s.NumMaster; ++m)
        if (uc < s.Master[static_cast<std::size_t>(m)].Forze.size())
            F += s.Master[static_cast<std::size_t>(m)].Forze[uc].Z;
    for (int a = 1; a <= s.NumAste; ++a) {
        const auto& as = s.Aste[static_cast<std::size_t>(a)];
        const auto& ni = s.Nodi[static_cast<std::size_t>(as.NodoI)];
        const auto& nj = s.Nodi[static_cast<std::size_t>(as.NodoJ)];
        const double L = std::sqrt((ni.X - nj.X) * (ni.X - nj.X) + (ni.Y - nj.Y) * (ni.Y - nj.Y) + (ni.Z - nj.Z) * (ni.Z - nj.Z));
        if (uc < as.CarichiGlobali.size())
            F += 0.5 * (as.CarichiGlobali[uc].Zi + as.CarichiGlobali[uc].Zf) * L;
        EXPECT_TRUE(uc >= as.CarichiLocali.size() || as.CarichiLocali[uc].Zi == 0) << "local member load";
        for (int k : {0, 2})
            if (uc < as.CarichiEstremi[static_cast<std::size_t>(k)].size())
                F += as.CarichiEstremi[static_cast<std::size_t>(k)][uc].Z;
    }
    return F;
}

bool VincolatoTestRis(const corlin::TSefNodo& n)
{
    for (std::size_t k = 0; k < 6; ++k)
        if (n.Vincoli[k] != 0 || n.Molle[k] != 0)
            return true;
    return false;
}

// ---------------------------------------------------------------------------
// One calculation and one report per example, shared by the tests.

struct TRelazioneEsempioRis {
    std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    fs::path rtf;
    std::unique_ptr<TDocumentoRis> doc;
    std::unique_ptr<TLettoreRisultatiRis> file;
    report::TEsitoRelazione esito;
};

void ContestoRis(esempio_test::TEsempioCalcolato& e)
{
    report::ImpostaContestoRelazione(e.Modello, e.Calcolo.GetPSefInput(), e.Base, "esempio");
    report::ImpostazioniRelazione = {};
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    report::ImpostazioniRelazione.NumCombInviluppi = true;
    report::RipristinaAlberoParagrafi();
    report::StopRelazione = false;
    report::CombinazioniStampate.clear();
    report::StatiLimiteStampati.fill(0);
}

void LiberaContestoRis()
{
    report::ChiudiCalcoliRelazione();
    report::InputMovraRel = nullptr;
    report::SefInputRel.reset();
}

// The example calculated, with its result file read by this test, without
// its report: for the tests that write reports of their own from it.
TRelazioneEsempioRis& EsempioCalcolatoRis(bool pareti)
{
    static std::map<bool, std::unique_ptr<TRelazioneEsempioRis>> cache;
    auto& r = cache[pareti];
    if (!r) {
        r = std::make_unique<TRelazioneEsempioRis>();
        r->e = esempio_test::EsempioCondiviso(pareti ? "report_risultati_pareti" : "report_risultati_telai", pareti);
        if (r->e->Riuscito)
            r->file = std::make_unique<TLettoreRisultatiRis>(r->e->Base + calcrun::SuffissoCalcolo);
    }
    return *r;
}

// The skipped paragraphs as the shared folder keeps them: id, title and
// reason a line each, a paragraph after the other.
void ScriviSaltatiRis(const fs::path& f, const std::vector<report::TParagrafoSaltato>& saltati)
{
    std::ofstream o(f, std::ios::binary);
    const auto riga = [&](std::string t) {
        std::replace(t.begin(), t.end(), '\n', ' ');
        o << t << "\n";
    };
    for (const auto& x : saltati) {
        riga(std::to_string(x.id));
        riga(x.titolo);
        riga(x.motivo);
    }
    if (!o.flush())
        throw std::runtime_error("impossibile scrivere " + f.string());
}

std::vector<report::TParagrafoSaltato> LeggiSaltatiRis(const fs::path& f)
{
    std::vector<report::TParagrafoSaltato> r;
    std::ifstream in(f, std::ios::binary);
    for (std::string id, titolo, motivo; std::getline(in, id) && std::getline(in, titolo) && std::getline(in, motivo);)
        r.push_back({std::stoi(id), titolo, motivo});
    return r;
}

// The example's report, results included, written once per build of this
// program in a folder shared by the entries that only read it (the whole
// results part of the walls' example is the dearest step of these tests).
TRelazioneEsempioRis& EsempioRis(bool pareti)
{
    auto& r = EsempioCalcolatoRis(pareti);
    if (r.doc || !r.e->Riuscito)
        return r;
    const fs::path dir = prove::CartellaCondivisa(pareti ? "risultati-pareti" : "risultati-telai", [&](const fs::path& d) {
        ContestoRis(*r.e);
        // The combination tables too, for the SLV set: its first three
        // combinations and the last one.
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[850], true);
        report::StatiLimiteStampati[0] = 1;
        const auto voci = report::RiempiCombinazioniStatoLimite(r.e->Modello, 0, 0);
        for (int i = 3; i + 1 < static_cast<int>(voci.size()); ++i)
            report::ImpostaCombinazioneStampata(0, i, false);
        const auto esito = report::CreaRelazioneSuFile(d / "relazione.rtf");
        LiberaContestoRis();
        ScriviSaltatiRis(d / "saltati.txt", esito.saltati);
        std::ofstream(d / "scritto.txt", std::ios::binary) << (esito.scritto ? "1" : "0");
    });
    r.rtf = dir / "relazione.rtf";
    {
        std::ifstream in(dir / "scritto.txt", std::ios::binary);
        std::string scritto;
        in >> scritto;
        r.esito.scritto = scritto == "1";
    }
    r.esito.file = r.rtf;
    r.esito.saltati = LeggiSaltatiRis(dir / "saltati.txt");
    r.doc = std::make_unique<TDocumentoRis>(r.rtf);
    return r;
}

class RisultatiRelazione : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        r = &EsempioRis(GetParam());
        ASSERT_TRUE(r->e->Riuscito);
        ASSERT_TRUE(r->esito.scritto);
    }
    void TearDown() override { LiberaContestoRis(); }
    const corlin::TSefInput& Sef() const { return *r->e->Calcolo.GetPSefInput(); }
    int Pos(int tipo) const { return r->e->Modello.DatiGenModello.getPosAzione(tipo); }
    TRelazioneEsempioRis* r = nullptr;
};

std::string NomeEsempioRis(const ::testing::TestParamInfo<bool>& i) { return i.param ? "Pareti" : "Telai"; }


// The report is written whole, with its result chapters and nothing skipped.
TEST_P(RisultatiRelazione, CapitoliScritti)
{
    EXPECT_TRUE(r->esito.saltati.empty()) << report::DescriviParagrafiSaltati(r->esito.saltati);
    const auto& t = r->doc->testo;
    for (const char* h : {" Risultati di Calcolo.", " Risultati Condizioni.", "Risultati Condizioni (Carichi Permanenti - G1).",
                          "Risultati Condizioni (Sisma X).", " Inviluppi.", " Inviluppi dei Cinematismi nodali.",
                          "Inviluppi dei diagrammi delle sollecitazioni: Taglio X-Y.", " Reazioni Vincolari.",
                          " Combinazioni.", "Sforzo Normale - Combinazioni SLV.", "Reazioni Vincolari Combinazioni SLV",
                          "ALLEGATO A - (Pericolosità sismica di base)"})
        EXPECT_NE(t.find(h), std::string::npos) << h;
    // The results follow the input data and precede the annex.
    EXPECT_LT(t.find("Caratteristiche delle aste"), t.find(" Risultati di Calcolo."));
    EXPECT_LT(t.find(" Combinazioni."), t.find("ALLEGATO A"));
}

// G1: the displacements of every node, the start-station stresses of every
// member, the reactions of every restrained node, as the file holds them;
// the vertical reactions balance the applied vertical load.
TEST_P(RisultatiRelazione, CondizionePermanenteG1)
{
    const auto& s = Sef();
    const int p = Pos(1);
    const auto caso = r->file->Caso(0, p);
    ASSERT_FALSE(caso.spettrale);
    const auto* cin = r->doc->Tabella({"(Carichi Permanenti - G1)", "Cinematismi nodali SLU"});
    ASSERT_TRUE(cin);
    ASSERT_EQ(static_cast<int>(cin->righe.size()), s.NumNodi + 2);
    for (int i = 1; i <= s.NumNodi; ++i) {
        const auto& riga = cin->righe[static_cast<std::size_t>(i + 1)];
        ASSERT_EQ(riga[0], std::to_string(i));
        for (std::size_t k = 0; k < 6; ++k)
            EXPECT_STAMPATO(riga[1 + k], caso.spost[6 * static_cast<std::size_t>(i - 1) + k]);
    }
    const auto* soll = r->doc->Tabella({"(Carichi Permanenti - G1)", "Sollecitazioni SLU"});
    ASSERT_TRUE(soll);
    int controllate = 0;
    for (const auto& riga : soll->righe) {
        if (riga.empty() || riga[0].empty() || !std::isdigit(static_cast<unsigned char>(riga[0][0])))
            continue;
        const int a = std::stoi(riga[0]);
        ASSERT_EQ(riga[3], "0");
        const auto v = InizioAstaRis(caso, a);
        const double scala[6] = {1, 100, 100, 1, 100, 1};
        for (std::size_t k = 0; k < 6; ++k)
            EXPECT_STAMPATO(riga[4 + k], v[k] / scala[k]);
        ++controllate;
    }
    EXPECT_EQ(controllate, s.NumAste);
    int attesi = 0;
    for (int i = 1; i <= s.NumNodi; ++i)
        attesi += VincolatoTestRis(s.Nodi[static_cast<std::size_t>(i)]) ? 1 : 0;
    // The walls' raft rests on soil alone: no restrained node, no reactions.
    if (attesi == 0)
        return;
    const auto* reaz = r->doc->Tabella({"(Carichi Permanenti - G1)", "Reazioni Vincolari"});
    ASSERT_TRUE(reaz);
    double Rz = 0;
    int vincolati = 0;
    for (std::size_t q = 2; q < reaz->righe.size(); ++q) {
        const auto& riga = reaz->righe[q];
        const auto n = static_cast<std::size_t>(std::stoi(riga.at(0)) - 1);
        for (std::size_t k = 0; k < 6; ++k)
            EXPECT_STAMPATO(riga[1 + k], k < 3 ? caso.reaz[6 * n + k] : -caso.reaz[6 * n + k] / 100);
        Rz += caso.reaz[6 * n + 2];
        ++vincolati;
    }
    EXPECT_EQ(vincolati, attesi);
    const double carico = CaricoVerticaleRis(s, p);
    ASSERT_LT(carico, 0);
    // Unless the soil carries part of it (members or plates on soil).
    bool terreno = false;
    for (int a = 1; a <= s.NumAste; ++a)
        terreno = terreno || s.Aste[static_cast<std::size_t>(a)].Terreno > 0;
    for (int g = 1; g <= s.NumPiastre; ++g)
        terreno = terreno || s.Piastre[static_cast<std::size_t>(g)].Terreno > 0;
    if (!terreno) {
        EXPECT_NEAR(Rz, -carico, 1e-6 * std::fabs(carico));
    }
}

// The seismic X condition of a modal analysis: the modes table (frequency,
// period, participating mass and its total), the displacements of every
// node and the reactions as the file holds them, and the member stresses at
// the three printed stations of every member from the stored diagrams.
TEST_P(RisultatiRelazione, CondizioneSismaX)
{
    const auto& s = Sef();
    ASSERT_EQ(s.TipoAnalisiH, 2);
    const auto& ver = r->file->Verifica(0);
    const auto* modi = r->doc->Tabella({"(Sisma X)"});
    ASSERT_TRUE(modi);
    ASSERT_EQ(modi->righe.size(), ver.modi.size() + 3);
    double totale = 0;
    for (std::size_t k = 0; k < ver.modi.size(); ++k) {
        const auto& riga = modi->righe[k + 2];
        EXPECT_EQ(riga[0], std::to_string(k + 1));
        EXPECT_STAMPATO(riga[1], ver.modi[k].frequenza);
        EXPECT_STAMPATO(riga[2], 1.0 / ver.modi[k].frequenza);
        EXPECT_STAMPATO(riga[3], ver.modi[k].massa[0]);
        totale += ver.modi[k].massa[0];
    }
    EXPECT_STAMPATO(modi->righe.back().back(), totale);
    EXPECT_EQ(r->doc->testo.find("inferiore all’85%") == std::string::npos, ver.raggiunta);

    const auto caso = r->file->Caso(0, Pos(4));
    ASSERT_TRUE(caso.spettrale);
    // The displacements after the modes, and the reactions, as the file
    // holds the combined spectral values (reaction moments daN*cm / -100).
    const auto* cin = r->doc->Tabella({"(Sisma X)", "Cinematismi nodali SLV"});
    ASSERT_TRUE(cin);
    ASSERT_EQ(static_cast<int>(cin->righe.size()), s.NumNodi + 2);
    EXPECT_EQ(cin->righe[1][0], "Nodo");
    for (int i = 1; i <= s.NumNodi; ++i) {
        const auto& riga = cin->righe[static_cast<std::size_t>(i + 1)];
        ASSERT_EQ(riga[0], std::to_string(i));
        for (std::size_t k = 0; k < 6; ++k)
            EXPECT_STAMPATO(riga[1 + k], caso.spost[6 * static_cast<std::size_t>(i - 1) + k]);
    }
    if (const auto* reaz = r->doc->Tabella({"(Sisma X)", "Reazioni Vincolari SLV"})) {
        EXPECT_GT(reaz->righe.size(), 2u);
        for (std::size_t q = 2; q < reaz->righe.size(); ++q) {
            const auto& riga = reaz->righe[q];
            const auto n = static_cast<std::size_t>(std::stoi(riga.at(0)) - 1);
            for (std::size_t k = 0; k < 6; ++k)
                EXPECT_STAMPATO(riga[1 + k], k < 3 ? caso.reaz[6 * n + k] : -caso.reaz[6 * n + k] / 100);
        }
    }
    const auto* soll = r->doc->Tabella({"(Sisma X)", "Sollecitazioni SLV"});
    ASSERT_TRUE(soll);
    int asta = 0, stazione = 0;
    std::vector<int> stazioni;
    int controllate = 0;
    for (std::size_t q = 2; q < soll->righe.size(); ++q) {
        const auto& riga = soll->righe[q];
        if (!riga[0].empty()) {
            asta = std::stoi(riga[0]);
            const int n = s.Aste[static_cast<std::size_t>(asta)].Suddivisioni;
            const std::set<int> st = {0, n / 2, n};
            stazioni.assign(st.begin(), st.end());
            stazione = 0;
        }
        const std::size_t j = static_cast<std::size_t>(stazioni.at(static_cast<std::size_t>(stazione++)));
        const double scala[6] = {1, 100, 100, 1, 100, 1};
        for (std::size_t k = 0; k < 6; ++k)
            EXPECT_STAMPATO(riga[4 + k],
                            caso.diagrammi[(static_cast<std::size_t>(asta - 1) * 20 + j) * 9 + 3 + k] / scala[k]);
        ++controllate;
    }
    EXPECT_GE(controllate, 2 * s.NumAste);
}

// Each reactions table of a condition is headed with the limit state of the
// values it lists: the seismic conditions' with the life-safety one of their
// spectrum, as their displacements and stresses are; a static condition's
// keeps the heading of its code.
TEST_P(RisultatiRelazione, ReazioniDelleCondizioniSismicheIntestateSLV)
{
    const auto& t = r->doc->testo;
    auto capitolo = [&](const std::string& da, const std::string& a) {
        const auto i = t.find(da);
        const auto j = t.find(a, i == std::string::npos ? 0 : i + 1);
        return i == std::string::npos ? std::string() : t.substr(i, j == std::string::npos ? std::string::npos : j - i);
    };
    const std::string g1 = capitolo("Risultati Condizioni (Carichi Permanenti - G1).", "Risultati Condizioni (");
    const std::string sx = capitolo("Risultati Condizioni (Sisma X).", "Risultati Condizioni (Sisma Y).");
    ASSERT_FALSE(sx.empty());
    EXPECT_NE(sx.find(" Sollecitazioni SLV"), std::string::npos) << sx.substr(0, 2000);
    // The walls' raft rests on soil alone: no restrained node, no reactions.
    if (g1.find(" Reazioni Vincolari ") == std::string::npos)
        return;
    const int norma = static_cast<int>(r->e->Modello.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa);
    EXPECT_NE(g1.find(norma == 5 ? " Reazioni Vincolari SLV" : " Reazioni Vincolari SLU"), std::string::npos);
    EXPECT_NE(sx.find(" Reazioni Vincolari SLV"), std::string::npos) << norma;
    EXPECT_EQ(sx.find(" Reazioni Vincolari SLU"), std::string::npos) << norma;
}

// Envelopes: the SLU displacements of every node, the SLU reactions of every
// restrained node in its sub-table (structure and foundation A1 with the
// set A1 coefficients, foundation A2 with A2), the six resultants at the
// start of every listed member (the beams' bending moments among them) with
// the combination named beside each clear extreme, and the SLD displacements of the damage chapter,
// each against the combinations of the conditions summed by hand.
TEST_P(RisultatiRelazione, InviluppiControCombinazioniAMano)
{
    const auto& s = Sef();
    const auto& m = r->e->Modello;
    const TCombinatoreRis comb(m);
    std::map<std::pair<int, int>, TCasoLettoRis> casi;
    auto caso = [&](int tipo, int pos) -> const TCasoLettoRis& {
        auto it = casi.find({tipo, pos});
        if (it == casi.end())
            it = casi.emplace(std::make_pair(tipo, pos), r->file->Caso(tipo, pos)).first;
        return it->second;
    };
    auto controllaCinematismi = [&](const vantor::RtfLettoTabella& t, int tipo) {
        ASSERT_EQ(static_cast<int>(t.righe.size()), s.NumNodi + 4);
        for (int i = 1; i <= s.NumNodi; ++i) {
            const auto& riga = t.righe[static_cast<std::size_t>(i + 3)];
            ASSERT_EQ(riga[0], std::to_string(i));
            for (std::size_t k = 0; k < 6; ++k) {
                const auto [mn, mx] = comb.MinMax(tipo, corlin::IE_FondazioneA1, [&](int pos) {
                    return caso(tipo, pos).spost[6 * static_cast<std::size_t>(i - 1) + k];
                });
                EXPECT_STAMPATO(riga[1 + 2 * k], mx);
                EXPECT_STAMPATO(riga[2 + 2 * k], mn);
            }
        }
    };
    const auto* slu = r->doc->Tabella({" Inviluppi dei Cinematismi nodali.", " Inviluppi SLU."});
    ASSERT_TRUE(slu);
    EXPECT_EQ(slu->righe[0][0], "STATO LIMITE ULTIMO");
    controllaCinematismi(*slu, 0);
    const auto* sld = r->doc->Tabella({" Cinematismi nodali.", " Inviluppi SLD."});
    ASSERT_TRUE(sld);
    EXPECT_EQ(sld->righe[0][0], "STATO LIMITE DI DANNO");
    controllaCinematismi(*sld, 1);
    // The damage chapter (offered with the check results) shows the same
    // envelope, every column 700 wide.
    if (!GetParam()) {
        auto& m2 = r->e->Modello;
        m2.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
        auto& sldPref = checkdata::PreferenzeVerifiche().Sld.EseguiVerifica;
        const auto sldPrima = sldPref;
        sldPref = 1;
        ContestoRis(*r->e);
        for (const auto& v : report::AlberoParagrafi.Voci())
            report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(v.id)],
                                                       v.id == 142 || v.id == 2005);
        const fs::path out = fs::path(r->e->Base).parent_path() / "danno.rtf";
        const auto esito = report::CreaRelazioneSuFile(out);
        LiberaContestoRis();
        m2.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 0;
        sldPref = sldPrima;
        ASSERT_TRUE(esito.scritto);
        const TDocumentoRis danno(out);
        const auto* t = danno.Tabella({" Verifica Stati Limite di Danno.", " Inviluppi dei Cinematismi nodali."});
        ASSERT_TRUE(t);
        EXPECT_EQ(t->righe[0][0], "STATO LIMITE DI DANNO");
        controllaCinematismi(*t, 1);
        EXPECT_NE(danno.testo.find("valore dello spostamento nel nodo considerato"), std::string::npos);
    }

    // Reactions, every sub-table of the SLU family.
    int righe = 0;
    for (int q = 0; q < 3; ++q) {
        const auto* t = r->doc->Tabella({" Reazioni Vincolari.", " Inviluppi SLU."}, q);
        if (!t || t->righe[0][0].find("STATO LIMITE ULTIMO - ") != 0)
            break;
        const int gruppo = t->righe[0][0].find("A2") != std::string::npos ? corlin::IE_FondazioneA2 : corlin::IE_FondazioneA1;
        for (std::size_t w = 3; w + 1 < t->righe.size(); w += 2) {
            const auto n = static_cast<std::size_t>(std::stoi(t->righe[w][0]) - 1);
            for (std::size_t k = 0; k < 6; ++k) {
                const auto [mn, mx] = comb.MinMax(0, gruppo, [&](int pos) { return caso(0, pos).reaz[6 * n + k]; });
                // Moments change sign: the maximum printed is minus the minimum.
                EXPECT_STAMPATO(t->righe[w][2 + k], k < 3 ? mx : -mx / 100);
                EXPECT_STAMPATO(t->righe[w + 1][2 + k], k < 3 ? mn : -mn / 100);
                ++righe;
            }
        }
    }
    EXPECT_GT(righe, 0);

    // The six resultants at X = 0 of every member of their tables (N and
    // shears in daN, moments in daN*cm / 100 = daN*m, as the headers say).
    static const std::array<const char*, 6> titoli = {
        "Inviluppi dei diagrammi delle sollecitazioni: Sforzo Normale.",
        "Inviluppi dei diagrammi delle sollecitazioni: Momento Torcente.",
        "Inviluppi dei diagrammi delle sollecitazioni: Momento Flettente X-Z.",
        "Inviluppi dei diagrammi delle sollecitazioni: Taglio X-Z.",
        "Inviluppi dei diagrammi delle sollecitazioni: Momento Flettente X-Y.",
        "Inviluppi dei diagrammi delle sollecitazioni: Taglio X-Y."};
    const double scala[6] = {1, 100, 100, 1, 100, 1};
    int chiare = 0;
    for (std::size_t c = 0; c < 6; ++c) {
        SCOPED_TRACE(titoli[c]);
        const auto* T = r->doc->Tabella({titoli[c]});
        ASSERT_TRUE(T);
        int aste = 0;
        const int colonne = static_cast<int>(T->righe.back().size());
        const std::vector<int> tipi = colonne == 12 ? std::vector<int>{0, 2, 3, 4} : std::vector<int>{0};
        for (const auto& riga : T->righe) {
            if (riga.size() < 6 || riga[0].empty() || !std::isdigit(static_cast<unsigned char>(riga[0][0])))
                continue;
            const int a = std::stoi(riga[0]);
            EXPECT_EQ(riga[3], "0");
            for (std::size_t q = 0; q < tipi.size(); ++q) {
                const auto x = comb.Estremi(tipi[q], corlin::IE_FondazioneA1,
                                            [&](int pos) { return InizioAstaRis(caso(tipi[q], pos), a)[c]; });
                EXPECT_STAMPATO(riga[4 + 2 * q], x.mx / scala[c]) << "asta " << a;
                EXPECT_STAMPATO(riga[5 + 2 * q], x.mn / scala[c]) << "asta " << a;
                // The combination printed beside a clear extreme is the one
                // that gives it (a tie within the printed unit may name either).
                auto combinazione = [](const std::string& t) {
                    const auto i = t.find('(');
                    return i == std::string::npos ? -1 : std::stoi(t.substr(i + 1));
                };
                if ((x.mx - x.mx2) / scala[c] > 1) {
                    EXPECT_EQ(combinazione(riga[4 + 2 * q]), x.cmx) << "asta " << a;
                    ++chiare;
                }
                if ((x.mn2 - x.mn) / scala[c] > 1) {
                    EXPECT_EQ(combinazione(riga[5 + 2 * q]), x.cmn) << "asta " << a;
                    ++chiare;
                }
            }
            ++aste;
        }
        EXPECT_GT(aste, 0);
    }
    EXPECT_GT(chiare, 0);
}

// The SLV combination table of the axial force: at X = 0 every printed
// combination is the superposition sum of gamma_i * N_i, a seismic one with
// the seismic terms of either sign in its two rows.
TEST_P(RisultatiRelazione, CombinazioniSforzoNormale)
{
    const auto& m = r->e->Modello;
    const TCombinatoreRis comb(m);
    const auto* t = r->doc->Tabella({"Sforzo Normale - Combinazioni SLV."});
    ASSERT_TRUE(t);
    EXPECT_EQ(t->righe[0][0], "Sforzo Normale (N) [daN] - Combinazioni SLV");
    const int F = m.DatiGenModello.GetNumCombinazioniFisse(0);
    const int C = F + m.DatiGenModello.getNumCombinazioniUtente(0);
    std::map<int, TCasoLettoRis> casi;
    int asta = 0, controllate = 0;
    std::set<int> viste;
    for (std::size_t q = 2; q < t->righe.size(); ++q) {
        const auto& riga = t->righe[q];
        if (!riga[0].empty()) {
            asta = std::stoi(riga[0]);
            EXPECT_EQ(riga[5], "(X=0)");
            continue;
        }
        const std::string& et = riga[4];
        ASSERT_EQ(et.rfind("C.C. ", 0), 0u) << et;
        const int k = std::stoi(et.substr(5));
        viste.insert(k);
        const auto [mn, mx] = comb.MinMax(0, corlin::IE_FondazioneA1, [&](int pos) {
            auto it = casi.find(pos);
            if (it == casi.end())
                it = casi.emplace(pos, r->file->Caso(0, pos)).first;
            return InizioAstaRis(it->second, asta)[0];
        }, k);
        const bool meno = et.find("(-)") != std::string::npos;
        EXPECT_STAMPATO(riga[5], meno ? mn : mx);
        ++controllate;
    }
    EXPECT_GT(controllate, 0);
    // Only the printed combinations: the first three and the last.
    EXPECT_EQ(viste, (std::set<int>{1, 2, 3, C}));
}

// The numbering of the whole report runs without gaps: every heading is the
// next at its level under its parent (1, 1.1, 1.1.1, 1.2, 2 ...), and the
// tables are numbered 1, 2, 3 ... in the order they appear, a table's
// sub-tables (.II, .III) keeping its number and following its earlier
// parts; a chapter that writes only a later part (a raft's soil pressures,
// no member table) opens the next number with it, and no label stands
// twice. The table of contents at the end (its entries carry a tab before
// the page) is not a heading.
TEST_P(RisultatiRelazione, NumerazioneSenzaSalti)
{
    const std::regex titolo(R"(^(\d+(?:\.\d+)*) \S)"), tabella(R"(^(?:Vedi t|T)abella (\d+)\.([IVX]+)\b)");
    std::vector<int> livelli;
    int ultimaTabella = 0, ultimaParte = 0, titoli = 0;
    std::set<std::string> etichette;
    auto parte = [](const std::string& r) {
        static const char* romani[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII"};
        for (int k = 0; k < 8; ++k)
            if (r == romani[k])
                return k + 1;
        return 0;
    };
    for (const auto& b : r->doc->blocchi) {
        const auto* p = std::get_if<vantor::RtfLettoParagrafo>(&b);
        if (!p || p->testo.find('\t') != std::string::npos)
            continue;
        std::smatch m;
        if (std::regex_search(p->testo, m, titolo)) {
            std::vector<int> n;
            std::stringstream ss(m[1].str());
            for (std::string x; std::getline(ss, x, '.');)
                n.push_back(std::stoi(x));
            std::vector<int> atteso(livelli.begin(), livelli.begin() + std::min(livelli.size(), n.size() - 1));
            atteso.resize(n.size() - 1, 0);
            atteso.push_back(livelli.size() >= n.size() ? livelli[n.size() - 1] + 1 : 1);
            EXPECT_EQ(n, atteso) << p->testo;
            livelli = n;
            ++titoli;
        } else if (std::regex_search(p->testo, m, tabella)) {
            const int k = std::stoi(m[1].str()), q = parte(m[2].str());
            if (q == 1 || k != ultimaTabella) {
                EXPECT_EQ(k, ultimaTabella + 1) << p->testo;
            } else {
                EXPECT_GT(q, ultimaParte) << p->testo;
            }
            EXPECT_TRUE(etichette.insert(m[1].str() + "." + m[2].str()).second) << p->testo;
            ultimaTabella = k;
            ultimaParte = q;
        }
    }
    EXPECT_GT(titoli, 50);
    EXPECT_GT(ultimaTabella, 30);
}

// The hazard annex cell by cell against riferimenti/pericolosita_allegato.py.
TEST_P(RisultatiRelazione, AllegatoPericolosita)
{
    const auto* t = r->doc->Tabella({"ALLEGATO A - (Pericolosità sismica di base)"});
    ASSERT_TRUE(t);
    const std::vector<std::vector<std::string>> telai = {
        {"26528", "42.3349", "13.4225", "0.261", "2.364", "0.347", "0.334", "2.400", "0.364", "0.104", "2.332", "0.281", "0.079", "2.399", "0.272"},
        {"26527", "42.3349", "13.3549", "0.260", "2.362", "0.346", "0.334", "2.400", "0.363", "0.104", "2.333", "0.281", "0.079", "2.402", "0.272"},
        {"26306", "42.3849", "13.4225", "0.261", "2.365", "0.347", "0.334", "2.400", "0.364", "0.104", "2.331", "0.281", "0.079", "2.397", "0.273"},
        {"26305", "42.3849", "13.3548", "0.261", "2.363", "0.346", "0.334", "2.399", "0.364", "0.104", "2.333", "0.281", "0.079", "2.401", "0.272"},
    };
    const std::vector<std::vector<std::string>> pareti = {
        {"22961", "43.1297", "12.3940", "0.197", "2.415", "0.306", "0.250", "2.438", "0.317", "0.080", "2.460", "0.277", "0.064", "2.461", "0.269"},
        {"23183", "43.0797", "12.3948", "0.187", "2.422", "0.308", "0.234", "2.454", "0.318", "0.077", "2.471", "0.278", "0.062", "2.480", "0.269"},
        {"22960", "43.1290", "12.3255", "0.180", "2.426", "0.306", "0.225", "2.463", "0.317", "0.076", "2.476", "0.277", "0.061", "2.492", "0.269"},
        {"23182", "43.0791", "12.3264", "0.172", "2.439", "0.308", "0.214", "2.459", "0.317", "0.073", "2.491", "0.278", "0.059", "2.505", "0.268"},
    };
    const auto& attese = GetParam() ? pareti : telai;
    ASSERT_EQ(t->righe.size(), 6u);
    EXPECT_EQ(t->righe[0][0], "Identificativi e coordinate (Datum ED50) dei punti che includono il sito");
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t c = 0; c < 15; ++c)
            EXPECT_EQ(t->righe[i + 2][c], attese[i][c]) << "punto " << i + 1 << " colonna " << c;
    EXPECT_NE(r->doc->testo.find(GetParam() ? "Latitudine = 43.1120° - Longitudine = 12.3890°"
                                            : "Latitudine = 42.3500° - Longitudine = 13.4000°"),
              std::string::npos);
    // The spectrum parameters follow: return periods of SLV, SLC, SLD, SLO
    // (VR = 50 years: -50/ln(1-PVR) = 475, 975, 50, 30).
    const auto* sp = r->doc->Tabella({"ALLEGATO A - (Pericolosità sismica di base)"}, 1);
    ASSERT_TRUE(sp);
    EXPECT_EQ(sp->righe[2][0], "Tempo di ritorno");
    EXPECT_EQ(std::vector<std::string>(sp->righe[2].begin() + 1, sp->righe[2].begin() + 5),
              (std::vector<std::string>{"475", "975", "50", "30"}));
}

INSTANTIATE_TEST_SUITE_P(Esempi, RisultatiRelazione, ::testing::Values(false, true), NomeEsempioRis);

// The walls on the raft: the per-condition wall and plate tables of G1 hold,
// for every wall and for the raft, the value of largest magnitude of each
// component over its elements' vertices, as the solver gives them element
// by element.
TEST(RisultatiPareti, MassimiPareteG1)
{
    auto& r = EsempioRis(true);
    ASSERT_TRUE(r.e->Riuscito);
    const auto& s = *r.e->Calcolo.GetPSefInput();
    const int p = r.e->Modello.DatiGenModello.getPosAzione(1);
    // The walls' table (groups of kind 1), then the raft's (kind 2).
    for (const auto& [tipo, titolo] : {std::pair<int, const char*>{1, "Pareti SLU"}, {2, "Piastre SLU"}}) {
        SCOPED_TRACE(titolo);
        const auto* t = r.doc->Tabella({"(Carichi Permanenti - G1)", titolo});
        ASSERT_TRUE(t);
        std::size_t riga = 1;
        for (int g = 1; g <= s.NumPiastre; ++g) {
            const auto& gr = s.Piastre[static_cast<std::size_t>(g)];
            if (gr.Tipo != tipo)
                continue;
            const auto soll = r.e->Calcolo.getDiagPiastre(g, p, 0);
            std::array<double, 8> mx{};
            for (int e = 1; e <= gr.NumElementi; ++e)
                for (int k = 0; k < gr.Elementi[static_cast<std::size_t>(e)].NumVertici(); ++k)
                    for (std::size_t c = 0; c < 8; ++c)
                        if (std::fabs(soll[static_cast<std::size_t>(e)][static_cast<std::size_t>(k)][c]) >= std::fabs(mx[c]))
                            mx[c] = soll[static_cast<std::size_t>(e)][static_cast<std::size_t>(k)][c];
            ASSERT_LT(riga, t->righe.size());
            EXPECT_EQ(t->righe[riga][0], std::to_string(riga));
            for (std::size_t c = 0; c < 8; ++c)
                EXPECT_STAMPATO(t->righe[riga][3 + c], mx[c]);
            ++riga;
        }
        EXPECT_EQ(riga, t->righe.size());
        EXPECT_GT(riga, 1u);
    }
}

// The walls on the raft: the ultimate envelope of every wall (headed SLU
// under D.M. 2018 as under other codes but 2008; maxima and
// minima tables) holds, per component, the extreme over its elements'
// vertices of the combinations summed by hand from the solver's
// per-condition plate results (seismic terms with the sign that gives the
// extreme).
TEST(RisultatiPareti, InviluppoPareteSLU)
{
    auto& r = EsempioRis(true);
    ASSERT_TRUE(r.e->Riuscito);
    const auto& s = *r.e->Calcolo.GetPSefInput();
    const TCombinatoreRis comb(r.e->Modello);
    const auto* mx = r.doc->Tabella({" Inviluppi Pareti", " Inviluppi SLU."});
    const auto* mn = r.doc->Tabella({" Inviluppi Pareti", " Inviluppi SLU."}, 1);
    ASSERT_TRUE(mx && mn);
    ASSERT_EQ(mx->righe[0][0], "MASSIMI");
    ASSERT_EQ(mn->righe[0][0], "MINIMI");
    std::size_t riga = 2;
    for (int g = 1; g <= s.NumPiastre; ++g) {
        const auto& gr = s.Piastre[static_cast<std::size_t>(g)];
        if (gr.Tipo != 1)
            continue;
        std::map<int, std::vector<corlin::TSollPiastra>> soll;
        auto diag = [&](int pos) -> const std::vector<corlin::TSollPiastra>& {
            auto it = soll.find(pos);
            if (it == soll.end())
                it = soll.emplace(pos, r.e->Calcolo.getDiagPiastre(g, pos, static_cast<corlin::TTipoVerifica>(0)))
                         .first;
            return it->second;
        };
        std::array<double, 8> lo, hi;
        lo.fill(1e300);
        hi.fill(-1e300);
        for (int e = 1; e <= gr.NumElementi; ++e)
            for (int k = 0; k < gr.Elementi[static_cast<std::size_t>(e)].NumVertici(); ++k)
                for (std::size_t c = 0; c < 8; ++c) {
                    const auto [a, b] = comb.MinMax(0, corlin::IE_FondazioneA1, [&](int pos) {
                        return double(diag(pos)[static_cast<std::size_t>(e)][static_cast<std::size_t>(k)][c]);
                    });
                    lo[c] = std::min(lo[c], a);
                    hi[c] = std::max(hi[c], b);
                }
        ASSERT_LT(riga, mx->righe.size());
        ASSERT_LT(riga, mn->righe.size());
        EXPECT_EQ(mx->righe[riga][0], std::to_string(riga - 1));
        for (std::size_t c = 0; c < 8; ++c) {
            EXPECT_STAMPATO(mx->righe[riga][3 + c], hi[c]) << "parete " << riga - 1 << " componente " << c;
            EXPECT_STAMPATO(mn->righe[riga][3 + c], lo[c]) << "parete " << riga - 1 << " componente " << c;
        }
        ++riga;
    }
    EXPECT_EQ(riga, mx->righe.size());
    EXPECT_GT(riga, 2u);
}

// A wall's envelopes that do not cover its elements (a result file out of
// step with the model) stop the report with an Italian reason, not with an
// index error.
TEST(RisultatiPareti, InviluppoIncompletoDettoInItaliano)
{
    auto& r = EsempioCalcolatoRis(true);
    ASSERT_TRUE(r.e->Riuscito);
    auto prima = std::move(report::DatiCalcoloRel);
    report::DatiCalcoloRel = std::make_unique<corlin::Tsef_IeT>();
    report::DatiCalcoloRel->setNomeFileCalcolo(r.e->Calcolo.getNomeFileCalcolo());
    const auto& s = *report::DatiCalcoloRel->GetPSefInput();
    int g = 1;
    while (g <= s.NumPiastre && s.Piastre[static_cast<std::size_t>(g)].NumElementi < 1)
        ++g;
    ASSERT_LE(g, s.NumPiastre);
    double mn = 0, mx = 0;
    try {
        report::EstremiComponentePiastra(g, {}, 0, mn, mx);
        ADD_FAILURE() << "nessun errore";
    } catch (const vantor::EFileDanneggiato& e) {
        EXPECT_NE(std::string(e.what()).find("incompleti nei risultati del calcolo"), std::string::npos) << e.what();
    }
    report::DatiCalcoloRel = std::move(prima);
}

// The generic-member annex on the walls' example, the section type of its
// first member made generic after the calculation: for G1 every member of
// that type, its end nodes' displacements and its forces at the start, as
// the result file holds them; the caption in the title rows.
TEST(RisultatiAsteGeneriche, CondizionePermanenteG1)
{
    auto& r = EsempioCalcolatoRis(true);
    ASSERT_TRUE(r.e->Riuscito);
    auto& m = r.e->Modello;
    const auto& s = *r.e->Calcolo.GetPSefInput();
    ASSERT_GT(s.NumAste, 0);
    const int tipo = s.Sezioni.at(static_cast<std::size_t>(s.Aste[1].Sezione)).NumeroTipo;
    const vantor2::TSezione prima = m.EditorTipologie.Tipologia(tipo);
    vantor2::TSezione generica = prima;
    generica.Forma = 'G';
    m.ModificaTipologia(tipo, generica);
    // The annexes are offered with the check results.
    auto& stati = m.DatiGenModello.StrutturaDatiGenerali.Stati;
    const auto verifichePrima = stati.StatoVerifiche;
    stati.StatoCalcolo = 2;
    stati.StatoVerifiche = 2;
    ContestoRis(*r.e);
    for (const auto& v : report::AlberoParagrafi.Voci())
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(v.id)],
                                                   v.id == 252 || v.id == 253 || v.id == 150);
    const bool offerto = report::NodiAlberoParagrafi[253] != 0;
    const fs::path out = fs::path(r.e->Base).parent_path() / "generiche.rtf";
    const auto esito = report::CreaRelazioneSuFile(out);
    LiberaContestoRis();
    m.ModificaTipologia(tipo, prima);
    stati.StatoCalcolo = 2;
    stati.StatoVerifiche = verifichePrima;
    ASSERT_TRUE(offerto);
    ASSERT_TRUE(esito.scritto);
    EXPECT_TRUE(esito.saltati.empty()) << report::DescriviParagrafiSaltati(esito.saltati);
    const TDocumentoRis doc(out);
    EXPECT_NE(doc.testo.find("ALLEGATO A - (Risultati aste generiche)"), std::string::npos);
    EXPECT_NE(doc.testo.find(" Cinematismi nodali e Sollecitazioni"), std::string::npos);
    const auto* cin = doc.Tabella({" Cinematismi nodali e Sollecitazioni"});
    const auto* soll = doc.Tabella({" Cinematismi nodali e Sollecitazioni"}, 1);
    ASSERT_TRUE(cin && soll);
    EXPECT_EQ(cin->righe[0][0], "Carichi Permanenti - G1 - Cinematismi nodali");
    EXPECT_EQ(soll->righe[0][0], "Carichi Permanenti - G1 - Sollecitazioni");
    // Under each title its own row of column titles.
    ASSERT_GE(cin->righe[1].size(), 10u);
    ASSERT_GE(soll->righe[1].size(), 10u);
    EXPECT_EQ(cin->righe[1][0], "Asta");
    EXPECT_EQ(cin->righe[1][3], "Nodo");
    EXPECT_EQ(cin->righe[1][9], "Rz [rad]");
    EXPECT_EQ(soll->righe[1][0], "Asta");
    EXPECT_EQ(soll->righe[1][3], "X [cm]");
    EXPECT_EQ(soll->righe[1][9], "Txy [daN]");
    const auto caso = r.file->Caso(0, m.DatiGenModello.getPosAzione(1));
    std::vector<int> attese;
    for (int a = 1; a <= s.NumAste; ++a)
        if (s.Sezioni.at(static_cast<std::size_t>(s.Aste[static_cast<std::size_t>(a)].Sezione)).NumeroTipo == tipo)
            attese.push_back(a);
    ASSERT_EQ(cin->righe.size(), 2 + 2 * attese.size());
    for (std::size_t q = 0; q < attese.size(); ++q) {
        const int a = attese[q];
        const auto& asta = s.Aste[static_cast<std::size_t>(a)];
        const auto& ri = cin->righe[2 + 2 * q];
        const auto& rf = cin->righe[3 + 2 * q];
        EXPECT_EQ(ri[0], std::to_string(a));
        EXPECT_EQ(ri[3], "in.");
        EXPECT_EQ(rf[3], "fin.");
        for (std::size_t k = 0; k < 6; ++k) {
            EXPECT_STAMPATO(ri[4 + k], caso.spost[6 * static_cast<std::size_t>(asta.NodoI - 1) + k]);
            EXPECT_STAMPATO(rf[4 + k], caso.spost[6 * static_cast<std::size_t>(asta.NodoJ - 1) + k]);
        }
    }
    std::size_t viste = 0;
    for (const auto& riga : soll->righe) {
        if (riga.empty() || riga[0].empty() || !std::isdigit(static_cast<unsigned char>(riga[0][0])))
            continue;
        const int a = std::stoi(riga[0]);
        ASSERT_LT(viste, attese.size());
        EXPECT_EQ(a, attese[viste]);
        EXPECT_EQ(riga[3], "0");
        const auto v = InizioAstaRis(caso, a);
        const double scala[6] = {1, 100, 100, 1, 100, 1};
        for (std::size_t k = 0; k < 6; ++k)
            EXPECT_STAMPATO(riga[4 + k], v[k] / scala[k]);
        ++viste;
    }
    EXPECT_EQ(viste, attese.size());
    EXPECT_EQ(report::DescrizioneCondizioneAsteGeneriche(11), "Utente 2");
    EXPECT_EQ(report::DescrizioneCondizioneAsteGeneriche(0), "");
}

// The envelopes of the generic members on the walls' example (first
// member's section type made generic): the SLV end-node displacements and
// the SLV axial force at the first station of every such member, against
// the combinations summed by hand from the conditions of the result file.
TEST(RisultatiAsteGeneriche, InviluppiControCombinazioniAMano)
{
    auto& r = EsempioCalcolatoRis(true);
    ASSERT_TRUE(r.e->Riuscito);
    auto& m = r.e->Modello;
    const auto& s = *r.e->Calcolo.GetPSefInput();
    const int tipo = s.Sezioni.at(static_cast<std::size_t>(s.Aste[1].Sezione)).NumeroTipo;
    const vantor2::TSezione prima = m.EditorTipologie.Tipologia(tipo);
    vantor2::TSezione generica = prima;
    generica.Forma = 'G';
    m.ModificaTipologia(tipo, generica);
    auto& stati = m.DatiGenModello.StrutturaDatiGenerali.Stati;
    const auto verifichePrima = stati.StatoVerifiche;
    stati.StatoCalcolo = 2;
    stati.StatoVerifiche = 2;
    ContestoRis(*r.e);
    for (const auto& v : report::AlberoParagrafi.Voci())
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(v.id)],
                                                   v.id == 252 || v.id == 254 || v.id == 150);
    const bool offerto = report::NodiAlberoParagrafi[254] != 0;
    const fs::path out = fs::path(r.e->Base).parent_path() / "generiche_inviluppi.rtf";
    const auto esito = report::CreaRelazioneSuFile(out);
    LiberaContestoRis();
    m.ModificaTipologia(tipo, prima);
    stati.StatoCalcolo = 2;
    stati.StatoVerifiche = verifichePrima;
    ASSERT_TRUE(offerto);
    ASSERT_TRUE(esito.scritto);
    const TDocumentoRis doc(out);
    EXPECT_NE(doc.testo.find(" Inviluppi."), std::string::npos);
    std::vector<int> attese;
    for (int a = 1; a <= s.NumAste; ++a)
        if (s.Sezioni.at(static_cast<std::size_t>(s.Aste[static_cast<std::size_t>(a)].Sezione)).NumeroTipo == tipo)
            attese.push_back(a);
    ASSERT_FALSE(attese.empty());
    const TCombinatoreRis comb(m);
    std::map<int, TCasoLettoRis> casi;
    auto caso = [&](int pos) -> const TCasoLettoRis& {
        auto it = casi.find(pos);
        if (it == casi.end())
            it = casi.emplace(pos, r.file->Caso(0, pos)).first;
        return it->second;
    };
    const auto* cin = doc.Tabella({"CINEMATISMI NODALI."});
    ASSERT_TRUE(cin);
    EXPECT_EQ(cin->righe[0][0], "INVILUPPI SLV");
    ASSERT_EQ(cin->righe.size(), 4 + 2 * attese.size());
    ASSERT_GE(cin->righe[3].size(), 4u);
    EXPECT_EQ(cin->righe[3][3], "Nodo");
    for (std::size_t q = 0; q < attese.size(); ++q) {
        const auto& asta = s.Aste[static_cast<std::size_t>(attese[q])];
        const auto& ri = cin->righe[4 + 2 * q];
        ASSERT_EQ(ri.size(), 16u);
        EXPECT_EQ(ri[0], std::to_string(attese[q]));
        EXPECT_EQ(cin->righe[5 + 2 * q][3], "fin.");
        for (std::size_t k = 0; k < 3; ++k) {
            const auto [mn, mx] = comb.MinMax(0, corlin::IE_FondazioneA1, [&](int pos) {
                return caso(pos).spost[6 * static_cast<std::size_t>(asta.NodoI - 1) + k];
            });
            EXPECT_STAMPATO(ri[4 + 2 * k], mx);
            EXPECT_STAMPATO(ri[5 + 2 * k], mn);
        }
    }
    const auto* N = doc.Tabella({"INVILUPPI DEI DIAGRAMMI DELLE SOLLECITAZIONI."});
    ASSERT_TRUE(N);
    EXPECT_EQ(N->righe[0][0], "Sforzo Normale (N) [daN]");
    ASSERT_GE(N->righe.size(), 3u);
    EXPECT_NE(std::find(N->righe[1].begin(), N->righe[1].end(), "SLV"), N->righe[1].end());
    std::size_t viste = 0;
    for (const auto& riga : N->righe) {
        if (riga.size() < 6 || riga[0].empty() || !std::isdigit(static_cast<unsigned char>(riga[0][0])))
            continue;
        const int a = std::stoi(riga[0]);
        ASSERT_LT(viste, attese.size());
        EXPECT_EQ(a, attese[viste]);
        EXPECT_EQ(riga[3], "0.00");
        const auto [mn, mx] = comb.MinMax(0, corlin::IE_FondazioneA1, [&](int pos) { return InizioAstaRis(caso(pos), a)[0]; });
        EXPECT_STAMPATO(riga[4], mx);
        EXPECT_STAMPATO(riga[5], mn);
        ++viste;
    }
    EXPECT_EQ(viste, attese.size());
}

// Number formats against riferimenti/risultati_formati.py.
TEST(RisultatiFormati, EsponenzialeBreveESigla)
{
    const std::pair<double, const char*> casi[] = {{0.003, "3E-3"},  {-0.0005, "-5E-4"}, {2.7e-12, "3E-12"},
                                                   {1.234e-12, "1E-12"}, {0.0, "0E+0"},   {0.0123, "1E-2"}};
    for (const auto& [v, t] : casi)
        EXPECT_EQ(report::FormattaEsponenzialeBreve(v), t) << v;
    // A rotation that is not a number prints "-", never a figure.
    EXPECT_EQ(report::FormattaEsponenzialeBreve(std::nan("")), "-");
    EXPECT_EQ(report::FormattaEsponenzialeBreve(HUGE_VAL), "-");
    for (int k : {0, 1, 2, 3, 9, 14})
        EXPECT_EQ(report::DescrizioneStatoLimiteAzione(k), "SLU") << k;
    for (int k : {4, 5, 6, 7, 8, 10, 13})
        EXPECT_EQ(report::DescrizioneStatoLimiteAzione(k), "SLV") << k;
    EXPECT_EQ(report::DescrizioneStatoLimiteAzione(15), "");
}

// A user condition the calculation does not hold (added after it) and a
// damaged result file: the ticked result paragraphs are listed among the
// skipped ones with the reason, and the rest of the report is written.
TEST(RisultatiSaltati, CondizioneAssenteEFileDanneggiato)
{
    auto& r = EsempioCalcolatoRis(false);
    ASSERT_TRUE(r.e->Riuscito);
    auto& m = r.e->Modello;
    auto& az = m.DatiGenModello.StrutturaDatiGenerali.Azioni;
    const auto prima = az;
    const int nuova = az.NumAzioniUtente + 1;
    az.NumAzioniUtente = static_cast<uint8_t>(nuova);
    az.Nomi[nuova] = "Folla";
    const int base = 3001 + 4 * (nuova - 1);
    ContestoRis(*r.e);
    // Only the results per condition: the envelopes would combine the new one.
    const std::set<int> inviluppi = {78,  79,  80,  81,  82,  85,  88,  91,  94,  97,  100, 101, 102, 192, 193, 194,
                                     195, 196, 197, 302, 303, 310, 311, 312, 313, 314, 315, 316, 317, 318, 319, 850,
                                     851, 852, 853, 854, 855, 856, 2001};
    for (const auto& v : report::AlberoParagrafi.Voci())
        if (inviluppi.count(v.id))
            report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(v.id)], false);
    ASSERT_NE(report::NodiAlberoParagrafi[static_cast<std::size_t>(base + 1)], 0);
    const fs::path out = fs::path(r.e->Base).parent_path() / "saltati.rtf";
    auto esito = report::CreaRelazioneSuFile(out);
    LiberaContestoRis();
    az = prima;
    ASSERT_TRUE(esito.scritto);
    std::set<int> saltati;
    for (const auto& s : esito.saltati) {
        saltati.insert(s.id);
        EXPECT_NE(s.motivo.find("\"condizione Folla\" non è nel calcolo"), std::string::npos) << s.motivo;
    }
    EXPECT_TRUE(saltati.count(base) && saltati.count(base + 1) && saltati.count(base + 2))
        << report::DescriviParagrafiSaltati(esito.saltati);
    // The condition the calculation holds is written.
    EXPECT_FALSE(saltati.count(base - 4));
    EXPECT_NE(TestoDocumentoRtf(out).find("Risultati Condizioni (Carichi Permanenti - G1)."), std::string::npos);

    // A result file cut in half: the results are skipped, named with the file.
    const fs::path lin = r.e->Base + calcrun::SuffissoCalcolo;
    const fs::path copia = r.e->Base + ".copiaRis";
    fs::copy_file(lin, copia, fs::copy_options::overwrite_existing);
    {
        std::ifstream in(lin, std::ios::binary);
        const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        std::ofstream(lin, std::ios::binary | std::ios::trunc) << b.substr(0, b.size() / 2);
    }
    ContestoRis(*r.e);
    esito = report::CreaRelazioneSuFile(out);
    LiberaContestoRis();
    fs::copy_file(copia, lin, fs::copy_options::overwrite_existing);
    ASSERT_TRUE(esito.scritto);
    // Listed once, under the first ticked paragraph of the part.
    int risultati = 0;
    for (const auto& s : esito.saltati) {
        if (!report::ParagrafoRisultatiConScrittore(s.id, nullptr))
            continue; // the calculation-type chapter names the file too
        ++risultati;
        EXPECT_EQ(s.id, 36);
        EXPECT_NE(s.motivo.find("\"Archivio.calcolazione\""), std::string::npos) << s.motivo;
        EXPECT_NE(s.motivo.find("ripetere il calcolo"), std::string::npos) << s.motivo;
    }
    EXPECT_EQ(risultati, 1) << report::DescriviParagrafiSaltati(esito.saltati);
    const std::string testo = TestoDocumentoRtf(out);
    EXPECT_EQ(testo.find(" Risultati di Calcolo."), std::string::npos);
    EXPECT_NE(testo.find("Caratteristiche delle aste"), std::string::npos);
}

// The framed example's report, results included, converted by LibreOffice.
TEST(RisultatiLibreOffice, RelazioneConvertitaInPdf)
{
    if (std::system("command -v libreoffice > /dev/null 2>&1") != 0) {
        GTEST_SKIP() << "LibreOffice non installato";
    }
    auto& r = EsempioRis(false);
    ASSERT_TRUE(r.e->Riuscito);
    const fs::path dir = fs::path(r.e->Base).parent_path() / "conversione-lo";
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The report with its tables thinned to their first rows: every
    // paragraph, heading, picture and table (heads and first rows) still
    // goes through LibreOffice, in seconds instead of the minute and more
    // of the results' thousands of rows. The rows left out are written by
    // the same routines as the rows kept.
    const fs::path rtf = dir / r.rtf.filename();
    std::string intera;
    {
        std::ifstream in(r.rtf, std::ios::binary);
        intera.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::size_t tolte = 0;
    const std::string sfoltita = esempio_test::RtfConTabelleSfoltite(intera, 12, tolte);
    EXPECT_GT(tolte, 0u);
    std::ofstream(rtf, std::ios::binary) << sfoltita;
    {
        // Nothing but rows left out: every heading of the whole report is
        // in the copy.
        const std::string tutto = TestoDocumentoRtf(r.rtf), testo = TestoDocumentoRtf(rtf);
        const std::regex titolo(R"(^\d+(\.\d+)+ \S.*$)", std::regex::multiline);
        int titoli = 0;
        for (auto it = std::sregex_iterator(tutto.begin(), tutto.end(), titolo); it != std::sregex_iterator(); ++it) {
            if (it->str().find('|') != std::string::npos)
                continue;   // a table row, not a heading
            ++titoli;
            ASSERT_NE(testo.find(it->str()), std::string::npos) << it->str();
        }
        EXPECT_GT(titoli, 10);
    }
    const fs::path profilo = dir / "profilo-lo";
    const std::string cmd = "cd '" + dir.string() + "' && timeout 300 libreoffice -env:UserInstallation=file://" +
                            profilo.string() + " --headless --convert-to pdf --outdir '" + dir.string() + "' '" +
                            rtf.string() + "' > lo.log 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const fs::path pdf = dir / (rtf.stem().string() + ".pdf");
    ASSERT_TRUE(fs::exists(pdf));
    std::ifstream f(pdf, std::ios::binary);
    const std::string b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // Pages of the document: one "/Type /Page" object each (not "/Pages").
    std::size_t pagine = 0;
    for (std::size_t i = b.find("/Type/Page"); i != std::string::npos; i = b.find("/Type/Page", i + 1))
        if (b.compare(i, 11, "/Type/Pages") != 0)
            ++pagine;
    EXPECT_GT(pagine, 20u);
    fs::remove_all(dir);
}

} // namespace
