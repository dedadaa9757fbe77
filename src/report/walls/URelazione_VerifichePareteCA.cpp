#include "report/walls/URelazione_VerifichePareteCA.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "checkdata/records/UEsitoFlag.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/results/URisultatiElementi_Pareti.h"
#include "checks/walls/UProgettoPareti.h"
#include "checks/walls/UVerificaPareteAperture.h"
#include "checks/walls/UVerificaPareteApertureEsercizio.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Rtfdoc.h"
#include "report/engine/UStatoRelazione.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/engine/UTabellaRelazione.h"
#include "report/results/URelazione_Calcolo.h"
#include "report/input/URelazione_Teoria.h"
#include "report/members/URelazione_Verifiche.h"
#include "report/members/URelazione_Verifiche_Interno.h"
#include "report/walls/URelazione_VerifichePareti.h"

namespace report {

namespace {

// A table of the chapter from (title, width) pairs: the report's table
// size, the first column bold, titles that may hold subscripts.
std::unique_ptr<TTabellaRel> TabellaColonneParCA(const std::vector<std::pair<std::string, int>>& col)
{
    std::vector<TColonnaRel> colonne;
    for (const auto& [t, w] : col)
        colonne.push_back({t, "", w});
    return std::make_unique<TTabellaRel>(std::move(colonne), TStileTabellaRel{true});
}

// One row of a table of the chapter, every cell empty until set.
using TRigaParCA = std::vector<TCellaRel>;
TRigaParCA RigaParCA(const TTabellaRel& t) { return TRigaParCA(static_cast<std::size_t>(t.Colonne())); }
// The outcome cell: the record's verdict of the row.
TCellaRel EsitoParCA(bool superata) { return TCellaRel::Esito(EsitoFlagRel(superata)); }

using vantor::Rtf_Fs;
using vantor::Rtf_Ft;
using vantor::Rtf_P0;
using vantor::Rtf_P1;

void RigaParetica(const std::string& t) { StampaRigaFormattata(t, false, 3); }

float SingleParetica(const uint8_t* p, std::size_t o)
{
    float v;
    std::memcpy(&v, p + o, sizeof v);
    return v;
}

// The check's blocks of a wall section's result entry that the tables of
// deformation, ductility and service read, by the names of their fields.
struct TDatiOut_VerCap_Sez {
    float Nsd = 0, Msd = 0, Domanda = 0, Theta_u = 0, CoeffSic = 0; // daN, daN·cm, rad, rad
};
TDatiOut_VerCap_Sez LeggiCapDefParetica(const uint8_t* e)
{
    namespace B = checks::BloccoCapDefParete;
    const uint8_t* b = e + checks::ElemPareteCA::CapDef;
    return {SingleParetica(b, B::Nsd), SingleParetica(b, B::Msd), SingleParetica(b, B::Domanda),
            SingleParetica(b, B::ThetaU), SingleParetica(b, B::Coeff)};
}
struct TVerificaDuttilita {
    float Alfa = 0, Omega_wd = 0, Mu_Ed = 0, Nu_d = 0, Omega_v = 0, Eps_syd = 0, B_c = 0, B_0 = 0;
};
TVerificaDuttilita LeggiDuttDettParetica(const uint8_t* e)
{
    namespace B = checks::BloccoDuttDettParete;
    const uint8_t* b = e + checks::ElemPareteCA::DuttDett;
    return {SingleParetica(b, B::Alfa),  SingleParetica(b, B::OmegaWd), SingleParetica(b, B::MuEd),
            SingleParetica(b, B::NuD),   SingleParetica(b, B::OmegaV),  SingleParetica(b, B::EpsSyd),
            SingleParetica(b, B::Bc),    SingleParetica(b, B::B0)};
}
struct TDatiOut_VerDuct {
    float Nsd = 0, Phi_Y = 0, Phi_U = 0, Mu_Phi = 0, Mu_Ed = 0, CoeffSic = 0;
};
TDatiOut_VerDuct LeggiDuttConfParetica(const uint8_t* e)
{
    namespace B = checks::BloccoDuttConfParete;
    const uint8_t* b = e + checks::ElemPareteCA::DuttConf;
    return {SingleParetica(b, B::Nsd),   SingleParetica(b, B::PhiY), SingleParetica(b, B::PhiU),
            SingleParetica(b, B::MuPhi), SingleParetica(b, B::MuEd), SingleParetica(b, B::Coeff)};
}
// Service stresses (40 bytes) and cracking (28 bytes) of one combination:
// N (daN), M_XZ and M_XY (daN·cm), limits, stresses (daN/cm²), crack
// widths (mm), the factor; the stresses' verdict byte (nonzero passed).
struct TVerSLE_TensioniSezione {
    float N = 0, M_XZ = 0, M_XY = 0, SigmaS_Lim = 0, SigmaC_Lim = 0, SigmaS = 0, SigmaC = 0, CoeffSic = 0;
    uint8_t Esito = 0;
};
TVerSLE_TensioniSezione LeggiTensioniParetica(const uint8_t* b)
{
    TVerSLE_TensioniSezione t;
    float* f[8] = {&t.N, &t.M_XZ, &t.M_XY, &t.SigmaS_Lim, &t.SigmaC_Lim, &t.SigmaS, &t.SigmaC, &t.CoeffSic};
    for (std::size_t k = 0; k < 8; ++k)
        *f[k] = SingleParetica(b, 4 * k);
    t.Esito = b[36];
    return t;
}
struct TVerSLE_Fessurazione {
    float N = 0, M_XZ = 0, M_XY = 0, Wk_Max = 0, Wk = 0, CoeffSic = 0;
};
TVerSLE_Fessurazione LeggiFessureParetica(const uint8_t* b)
{
    return {SingleParetica(b, 0),  SingleParetica(b, 4),  SingleParetica(b, 8),
            SingleParetica(b, 12), SingleParetica(b, 16), SingleParetica(b, 20)};
}

// Where entry 0 of a wall keeps the run flags and the failure codes (0
// satisfied) of those checks.
constexpr std::size_t Bool_Efc_Ver_CapDef = checks::ElemPareteCA::Effettuate + checks::ElemPareteCA::EffCapDef,
                      Bool_Efc_Ver_DuttDett = checks::ElemPareteCA::Effettuate + checks::ElemPareteCA::EffDuttDett,
                      Bool_Efc_Ver_DuttConf = checks::ElemPareteCA::Effettuate + checks::ElemPareteCA::EffDuttConf;
constexpr std::size_t ByteRisVer_CapDef = checkdata::TDatiOut_Elem::ByteRisProgEtVer + checks::ElemPareteCA::CodCapDef,
                      ByteRisVer_Dutt_ProgDettagli =
                          checkdata::TDatiOut_Elem::ByteRisProgEtVer + checks::ElemPareteCA::CodDuttDett,
                      ByteRisVer_Dutt_Confinamento =
                          checkdata::TDatiOut_Elem::ByteRisProgEtVer + checks::ElemPareteCA::CodDuttConf;

// A safety factor as printed: two decimals; the check's "no demand" values
// (the float ceiling the section check starts from, 100000 and above, not
// a number) print as "-".
std::string CoeffParetica(float s)
{
    if (!std::isfinite(s) || s >= 100000.0f)
        return "-";
    return FormatoRel("%.2f", s);
}

// A bending factor: "-" also for a direction with no moment.
std::string CoeffFlessioneParetica(float s) { return SenzaMomentoPareteVer(s) ? "-" : CoeffParetica(s); }

// One checked section of a wall record: a section of the wall or of one of
// its piers, or one end of a lintel over or under an opening.
struct TVoceParetica {
    const uint8_t* Val = nullptr; // the values (layout PezzoPareteCA or PezzoTraveAperture)
    const uint8_t* Cod = nullptr; // the codes (offsets of PezzoPareteCA)
    bool Trave = false;
    int Maschio = -1;             // a pier section: its pier (0-based); -1 the whole wall
    bool Base = false;            // the base section of the wall or of its pier
    std::string Sezione;
    uint8_t CodDati() const { return Cod[checks::PezzoPareteCA::CodDati]; }
};

// A lintel end carries its marker in the first byte, where a pier section
// keeps the single of its height: a height of 0 has a zero first byte, and
// any other height that a marker byte could start is a single far below a
// millimetre, which no section stands at.
bool TraveParetica(const uint8_t* e)
{
    if (e[checks::PezzoTraveAperture::Tipo] != checks::PezzoTraveAperture::MarcaTrave)
        return false;
    const float z = SingleParetica(e, checks::PezzoPareteCA::Z);
    return std::fabs(z) < 1e-20f;
}

// The panel (0 the lowest) a pier section or lintel end stands in: a wall
// of several panels one above another keeps it beside each record; a wall
// of one panel, and the files written before panels were kept, hold 0.
int PannelloParetica(const checkdata::TDatiOut_Elem& e, bool trave)
{
    const std::size_t o = trave ? checks::PezzoTraveAperture::Pannello
                                : checks::PezzoMaschioAperture::Base + checks::PezzoMaschioAperture::Pannello;
    static_assert(checkdata::TDatiOut_Elem::Dimensione > checks::PezzoMaschioAperture::Base +
                                                             checks::PezzoMaschioAperture::Pannello);
    if (!trave && e.data()[checks::PezzoMaschioAperture::Base + checks::PezzoMaschioAperture::Marca] !=
                      checks::PezzoMaschioAperture::MarcaMaschio)
        return 0;
    return e.data()[o];
}

// The checked sections of a wall in record order, each named as its row
// shows it: Base / Sommità of the wall, Mk Base / Sommità of its piers, Tk
// Sx / Dx of its lintels; in a wall of several panels the piers and
// lintels are counted panel by panel, each name led by its panel
// ("P2 M1 Base", short for the narrow column), so that the rows read as the wall's sheet
// draws them. `Maschio` stays the pier's place in the whole wall, where
// the record keeps its length.
std::vector<TVoceParetica> VociParetica(const checkdata::TPareteNew& b)
{
    std::vector<TVoceParetica> v;
    int sezioniMaschi = 0, estremiTravi = 0;
    bool pannelli = false;
    for (const auto& e : b.DatiVer.DOP) {
        const bool trave = TraveParetica(e.data());
        (trave ? estremiTravi : sezioniMaschi) += 1;
        pannelli = pannelli || PannelloParetica(e, trave) > 0;
    }
    const bool semplice = estremiTravi == 0 && sezioniMaschi <= 2 && !pannelli;
    int im = 0, imPannello = 0, itPannello = 0, pannello = 0;
    for (const auto& e : b.DatiVer.DOP) {
        TVoceParetica x;
        x.Val = e.data();
        x.Cod = e.data() + checkdata::TDatiOut_Elem::ByteRisProgEtVer;
        x.Trave = TraveParetica(x.Val);
        const int pe = PannelloParetica(e, x.Trave);
        if (pe != pannello) {
            pannello = pe;
            imPannello = itPannello = 0;
        }
        const std::string testa = pannelli ? "P" + std::to_string(pannello + 1) + " " : "";
        if (x.Trave) {
            x.Sezione = testa + "T" + std::to_string(itPannello / 2 + 1) + (itPannello % 2 == 0 ? " Sx" : " Dx");
            ++itPannello;
        } else {
            const std::string lato = imPannello % 2 == 0 ? "Base" : "Sommità";
            x.Sezione = semplice ? lato : testa + "M" + std::to_string(imPannello / 2 + 1) + " " + lato;
            x.Maschio = semplice ? -1 : im / 2;
            x.Base = imPannello % 2 == 0;
            ++im;
            ++imPannello;
        }
        v.push_back(x);
    }
    return v;
}

// Whether a wall's block holds piers or lintels of more than one panel.
bool PannelliParetica(const checkdata::TPareteNew& b)
{
    for (const auto& e : b.DatiVer.DOP)
        if (PannelloParetica(e, TraveParetica(e.data())) > 0)
            return true;
    return false;
}

// The cross-section of the wall (`maschio` < 0) or of one of its piers,
// cm²: the pier's length as the check split the wall; 0 when the record
// keeps none.
double AreaSezioneParetica(const checkdata::TParete& p, int maschio)
{
    if (maschio < 0)
        return double(p.Luce) * p.Spess;
    if (static_cast<std::size_t>(maschio) >= decltype(p.Luci_M2)::Dimensione / 4)
        return 0.0;
    const float luce = p.Luci_M2.Get<float>(4 * static_cast<std::size_t>(maschio));
    return std::isfinite(luce) && luce > 0 ? double(luce) * p.Spess : 0.0;
}

// The chapter's walls: concrete, checked by the newer procedure, of the
// chapter's kind.
bool PareteDelCapitoloParetica(const checkdata::TParete& p, bool dissipative)
{
    return p.Mater == checkdata::MatCA && p.NewVer && p.Sismica == dissipative;
}

// Concrete strains εc2 and εcu2 (‰) of the material of the wall's first
// model member; 0 when the member or its material is not found.
std::pair<float, float> DeformazioniClsParetica(const nubrel::TInputMovra& m, const checkdata::TParete& p)
{
    if (p.Elem.Conta() < 1)
        return {0.0f, 0.0f};
    const auto& id = p.Elem.Id[1];
    if (id.LocPia < 0 || id.LocPia > nubrel::MaxPiani || id.LocNum < 1 || id.LocNum > m.Muri.numElementi(id.LocPia))
        return {0.0f, 0.0f};
    const int mat = m.Muri.getMuro(id.LocNum, id.LocPia).NumMateriale;
    if (mat < 1 || mat > vantor2::NumMaterialiPerTipo)
        return {0.0f, 0.0f};
    const auto& c = m.EditorMateriali.Cls(mat);
    return {c.epsC2, c.epsCu};
}


// One pass of the chapter (one limit state) over the wall file.
struct TPassoParetica {
    const nubrel::TInputMovra& M;
    bool Dissipative = false;
    bool Sld = false;
    bool ConTabelle = true;
    int n = 0;
    int& Ordinale;
    int64_t NRec = 0;
    // Some wall of the chapter is made of several panels: the legend says
    // how its rows are named.
    bool Pannelli = false;

    const checkdata::TPareteNew& Blocco(const checkdata::TParete& p) const { return Sld ? p.New_Sld : p.New_Slu; }
    // Whether the chapter's walls bent in their plane by the elastic limit
    // (every wall of it has the same class: the building's for the
    // dissipative ones, "N" for the others under the national codes).
    bool PrimoSnervamentoParetica() const
    {
        if (Sld)
            return false;
        checkdata::TParete p;
        p.Mater = checkdata::MatCA;
        p.NewVer = true;
        p.Sismica = Dissipative;
        return checks::LimiteElasticoPareteModello(M, p);
    }
    // Identification columns: dissipative walls leave the storey out.
    int ColonneId() const { return Dissipative ? 3 : 4; }
    void CelleId(TRigaParCA& r, const checkdata::TParete& p, int64_t i, bool prima, const std::string& sezione) const
    {
        std::size_t c = 0;
        r[c++] = prima ? FormatoRel("%d", static_cast<int>(i + 1)) : "";
        if (!Dissipative)
            r[c++] = prima ? M.DatiGenModello.getNomePiano(p.Piano) : "";
        r[c++] = prima ? FormatoRel("%d, %d", p.Ni, p.Nf) : "";
        r[c++] = sezione;
    }
    // The identification columns with their widths (storey included).
    std::vector<std::pair<std::string, int>> TestateId(const std::vector<int>& larghezze) const
    {
        static const char* const ns[] = {"Parete", "Imp.", "Fili", "Sez."};
        static const char* const s[] = {"Parete", "Fili", "Sez."};
        std::vector<std::pair<std::string, int>> col;
        for (int k = 0; k < ColonneId(); ++k)
            col.push_back({Dissipative ? s[k] : ns[k], larghezze[static_cast<std::size_t>(k)]});
        return col;
    }
    void LegendaId() const
    {
        RigaParetica("Parete\t: numero della parete;");
        if (!Dissipative)
            RigaParetica("Imp.\t: numero dell’impalcato al quale appartiene la parete;");
        RigaParetica("Fili\t: numero dei fili fissi ai quali appartiene la parete;");
        RigaParetica("Sez.\t: sezione verificata: Base o Sommità della parete o del maschio Mk, estremo Sx o Dx "
                     "della trave di collegamento Tk;");
        if (Pannelli)
            RigaParetica("Pj\t: nelle pareti di più pannelli sovrapposti, pannello j (j = 1 il più basso) al quale "
                         "appartengono il maschio Mk o la trave Tk;");
    }
    static void LegendaEsito()
    {
        RigaParetica("Esito\t: Esito della verifica\t: V = VERIFICATA;");
        RigaParetica("\t\t\t\t: NV = NON VERIFICATA;");
    }

    // The walk of one table: `righe` writes the rows of one wall into the
    // table (and says whether it wrote any; without a table it only says
    // whether it would); the table, made by `intestazione`, opens on the
    // first wall that gives rows, with its title, legend and label.
    void Tabella(const std::string& titolo, bool vuotaPrima, const std::function<void()>& legenda,
                 const std::function<std::unique_ptr<TTabellaRel>()>& intestazione, float minimo, bool conMinimo,
                 const std::function<bool(const checkdata::TParete&, int64_t, TTabellaRel*)>& righe) const
    {
        auto p = std::make_unique<checkdata::TParete>();
        std::unique_ptr<TTabellaRel> tab;
        for (int64_t i = 0; i < NRec; ++i) {
            p->FileRead(i);
            if (!PareteDelCapitoloParetica(*p, Dissipative) || !PianoStampato(p->Piano) || !Blocco(*p).Eseguita)
                continue;
            // Asked once without writing: does this wall give rows?
            if (!righe(*p, i, nullptr))
                continue;
            if (!tab) {
                if (vuotaPrima)
                    RigaVuota();
                StampaRigaIntestazione(titolo, true, 3);
                RigaVuota();
                const std::string etichetta = std::to_string(n) + "." + NumeroRomano(++Ordinale);
                if (!ConTabelle) {
                    if (conMinimo && StatiLimiteLetti) {
                        vantor::StampaBold = false;
                        StampaCoefficienteSicurezzaMinimo(minimo);
                    }
                    vantor::StampaBold = false;
                    vantor::StampaCr3("Vedi tabella " + etichetta);
                    return;
                }
                legenda();
                RigaVuota();
                vantor::StampaCr3("Tabella " + etichetta);
                ImpostaCarattereTabelle();
                tab = intestazione();
                tab->Apri();
            }
            righe(*p, i, tab.get());
        }
        if (tab) {
            tab->Chiudi();
            RigaVuota();
        }
    }

    // Table 1: the normalised axial force of each wall or pier section.
    void SforzoNormale() const
    {
        const vantor::TNormativa norma = M.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa;
        const std::string titolo = norma == vantor::TNormativa::DM2008 || norma == vantor::TNormativa::DM2018 ? "Verifica Resistenza massima a compressione sezione cls SLV."
                                                            : "Verifica Sforzo Assiale Normalizzato.";
        // The limit the check applies to walls of a ductility class: 0.35
        // for high ductility under the Eurocode, 0.40 otherwise; without a
        // class there is none.
        const char classe = M.DatiGenModello.getCodiceDuttilita();
        const bool conLimite = classe == 'A' || classe == 'B' || classe == 'H' || classe == 'M';
        const float limite = classe == 'H' ? 0.35f : 0.40f;
        auto legenda = [this] {
            LegendaId();
            RigaParetica("sp\t: spessore della parete;");
            RigaParetica("Cop\t: distanza tra la superficie esterna dell’armatura più prossima alla superficie del "
                         "calcestruzzo e la superficie");
            RigaParetica("\t  stessa del calcestruzzo;");
            RigaParetica("Area Sezione\t: area della sezione trasversale;");
            RigaParetica("NEd\t: sforzo normale a compressione massimo di calcolo;");
            StampaRigaRtfTabulata(Rtf_Fs + "n" + Rtf_Ft + Rtf_P1 + "d" + Rtf_P0 + "\t: sforzo assiale normalizzato;");
            StampaRigaRtfTabulata(Rtf_Fs + "n" + Rtf_Ft + Rtf_P1 + "lim" + Rtf_P0 +
                                  "\t: valore limite dello sforzo assiale normalizzato;");
            LegendaEsito();
        };
        auto intestazione = [this] {
            auto col = TestateId({700, 850, 750, 1100});
            col.insert(col.end(), {{"Sp. [cm]", 500},
                                   {"Cop [cm]", 500},
                                   {"Area Sezione [cm²]", 1000},
                                   {"NEd [daN]", 1000},
                                   {"žnžd", 750},
                                   {"žnžlim", 750},
                                   {"Esito", 500}});
            return TabellaColonneParCA(col);
        };
        auto righe = [&, this](const checkdata::TParete& p, int64_t i, TTabellaRel* tab) {
            bool alcuna = false, prima = true;
            const double fcd = FcdPareteCARel(M, p);
            // A wall cast in formwork blocks resists on the concrete of
            // its cores, with the limit of its block (0.40 with two bars a
            // core, 0.25 with one): the table shows what the check used.
            const int barreBlocco = BarreBloccoCasseroPareteRel(M, p);
            for (const auto& v : VociParetica(Blocco(p))) {
                if (v.Trave)
                    continue;
                const bool ok = v.CodDati() == 0 && v.Cod[checks::PezzoPareteCA::CodSforzoNormale] == 0;
                if (!FiltroEsitoElemento(ok))
                    continue;
                alcuna = true;
                if (!tab)
                    return true;
                auto r = RigaParCA(*tab);
                CelleId(r, p, i, prima, v.Sezione);
                std::size_t c = static_cast<std::size_t>(ColonneId());
                r[c++] = FormatoRel("%1.1f", p.Spess);
                r[c++] = FormatoRel("%1.1f", p.Cop);
                // The section's area and the largest compression of the
                // section, which the stored ratio νd = NEd / (A fcd) was
                // taken from: the bending table's NEd is that of the
                // governing case, not always the largest. A pier's area is
                // that of its own length, which the check keeps beside the
                // wall (a record without it prints its ratio only).
                // The check keeps the area it took the ratio on; a record
                // written before it did has the section's L t, which for a
                // block wall is not the area of its cores (none printed).
                const float areaNu = SingleParetica(v.Val, checks::PezzoPareteCA::AreaNu);
                const double area = std::isfinite(areaNu) && areaNu > 0 ? double(areaNu)
                                    : barreBlocco > 0                  ? 0.0
                                                                       : AreaSezioneParetica(p, v.Maschio);
                const float nu = SingleParetica(v.Val, checks::PezzoPareteCA::Nu);
                r[c++] = area > 0 ? FormatoRel("%1.0f", area) : "-";
                if (v.CodDati() != 0) {
                    r[c++] = "-";
                    r[c++] = "-";
                } else {
                    r[c++] = area > 0 && fcd > 0 ? FormatoRel("%1.0f", nu * area * fcd) : "-";
                    // A section in tension throughout has a negative ratio;
                    // one that rounds to nothing prints as 0.00, not -0.00.
                    r[c++] = FormatoRel("%1.2f", std::fabs(nu) < 0.005f ? 0.0f : nu);
                }
                const float limiteParete = barreBlocco > 0 ? (barreBlocco == 2 ? 0.40f : 0.25f) : limite;
                r[c++] = conLimite ? FormatoRel("%1.2f", limiteParete) : "-";
                r[c++] = EsitoParCA(ok);
                tab->RigaRtf(r);
                prima = false;
            }
            return alcuna;
        };
        Tabella(titolo, false, legenda, intestazione, 0, false, righe);
    }

    // Table 2: bending with axial force, in the wall's plane (X) and across
    // it (Y).
    void Flessione() const
    {
        const vantor::TNormativa norma = M.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa;
        const std::string titolo = norma == vantor::TNormativa::Eurocodici ? "Verifica a Flessione Composta."
                                   : Sld      ? "Verifica di Resistenza a Flessione composta SLD."
                                              : "Verifica di Resistenza a Flessione Composta SLV.";
        auto legenda = [this] {
            LegendaId();
            RigaParetica("Dir\t: X : direzione del piano medio");
            RigaParetica("\t  Y : direzione ortogonale al piano medio");
            StampaRigaRtfTabulata(Rtf_Fs + "e" + Rtf_Ft +
                                  "c2\t: deformazione di contrazione del calcestruzzo al raggiungimento della massima "
                                  "tensione;");
            StampaRigaRtfTabulata(Rtf_Fs + "e" + Rtf_Ft + "cu2\t: deformazione ultima di contrazione del calcestruzzo;");
            RigaParetica("Cop\t: distanza tra la superficie esterna dell’armatura più prossima alla superficie del "
                         "calcestruzzo e la superficie");
            RigaParetica("\t  stessa del calcestruzzo;");
            StampaRigaRtfTabulata(Rtf_Fs + "f" + Rtf_Ft +
                                  "\t\t: diametro delle barre di armatura verticale (longitudinale nelle travi);");
            // A lintel's count is one face's, but a block lintel's record
            // holds its whole section's: the reader must know which.
            StampaRigaRtfTabulata("D" + Rtf_P1 + "barre" + Rtf_P0 +
                                  "\t: interasse tra le barre di armatura verticale (nelle travi numero di barre per "
                                  "lato;");
            RigaParetica("\t  nelle travi delle pareti in blocchi cassero numero di barre di tutta la sezione, nei "
                         "suoi corsi);");
            // A banded pier prints two figures in each bar cell.
            RigaParetica("a/b\t: nei maschi con zone confinate, valore delle zone confinate (a) e della zona non "
                         "confinata (b);");
            RigaParetica("Nsd\t: sforzo normale sollecitante di calcolo relativo alla combinazione di carico più gravosa;");
            RigaParetica("Msd\t: momento sollecitante di calcolo relativo alla combinazione di carico più gravosa;");
            StampaRigaRtfTabulata(Rtf_Fs + "e" + Rtf_Ft + "Cls\t: deformazione massima del calcestruzzo compresso");
            StampaRigaRtfTabulata(Rtf_Fs + "e" + Rtf_Ft + "acc\t: deformazione massima dell’armatura tesa");
            RigaParetica("NRd\t: Sforzo Normale resistente di calcolo;");
            RigaParetica("MRd\t: momento resistente di calcolo;");
            // A non-dissipative wall is held within first yield in its
            // plane and in its lintels: the reader must know which moment
            // those rows give.
            if (PrimoSnervamentoParetica())
                RigaParetica("\t  per le pareti a comportamento non dissipativo, momento al primo snervamento delle "
                             "armature nella direzione X e nelle travi;");
            RigaParetica("S\t: Coefficiente di sicurezza (riga X: il minimo della sezione; riga Y: fuori piano);");
            LegendaEsito();
        };
        auto intestazione = [this] {
            const int nid = ColonneId();
            auto col = TestateId({600, 650, 550, 1000});
            col.insert(col.end(), {
                {"Dir.", 400},
                {Rtf_Fs + "e" + Rtf_Ft + "c2 [‰]", 450},
                {Rtf_Fs + "e" + Rtf_Ft + "cu2 [‰]", 450},
                {"Cop [cm]", 500},
                {Rtf_Fs + "f" + Rtf_Ft + " [mm]", 450},
                {"Dbarre [cm]", 550},
                {"Nsd [daN]", 650},
                {"Msd [daNm]", 650},
                {Rtf_Fs + "e" + Rtf_Ft + "cls [‰]", 450},
                {Rtf_Fs + "e" + Rtf_Ft + "acc [‰]", 450},
                {"Nrd [daN]", 650},
                {"Mrd [daNm]", 650},
                {"S", 650},
                {"Esito", 500}});
            auto tab = TabellaColonneParCA(col);
            // Group row: identification and data, bars, actions, resistances.
            const std::size_t g = static_cast<std::size_t>(nid) + 4; // first bar column
            std::vector<std::string> gruppi(col.size());
            std::vector<bool> unione(col.size(), false);
            gruppi[g] = "Armatura Verticale";
            gruppi[g + 2] = "Caratteristiche di sollecitazione";
            gruppi[g + 6] = "Valori Resistenti";
            for (std::size_t k = 0; k + 1 < g; ++k)
                unione[k] = true;
            for (std::size_t k : {g, g + 2, g + 3, g + 4, g + 6, g + 8})
                unione[k] = true;
            tab->Gruppi(std::move(gruppi), std::move(unione));
            return tab;
        };
        auto righe = [&, this](const checkdata::TParete& p, int64_t i, TTabellaRel* tab) {
            namespace Z = checks::PezzoPareteCA;
            namespace T = checks::PezzoTraveAperture;
            const auto [ec2, ecu2] = DeformazioniClsParetica(M, p);
            bool alcuna = false, prima = true;
            for (const auto& v : VociParetica(Blocco(p))) {
                const bool ok = v.CodDati() == 0 && v.Cod[Z::CodFlessione] == 0;
                if (!FiltroEsitoElemento(ok))
                    continue;
                alcuna = true;
                if (!tab)
                    return true;
                auto r = RigaParCA(*tab);
                CelleId(r, p, i, prima, v.Sezione);
                prima = false;
                std::size_t c = static_cast<std::size_t>(ColonneId());
                const std::size_t dir = c;
                r[c++] = v.Trave ? "-" : "X";
                r[c++] = FormatoRel("%1.2f", ec2);
                r[c++] = FormatoRel("%1.2f", ecu2);
                r[c++] = FormatoRel("%1.1f", p.Cop);
                if (v.CodDati() != 0) {
                    for (int k = 0; k < 9; ++k)
                        r[c++] = "-";
                    r[c++] = EsitoParCA(ok);
                    tab->RigaRtf(r);
                    continue;
                }
                if (v.Trave) {
                    r[c++] = FormatoRel("%d", v.Val[T::FiLong]);
                    r[c++] = FormatoRel("%d", v.Val[T::NumLong]);
                    r[c++] = "-";
                    r[c++] = FormatoRel("%1.0f", SingleParetica(v.Val, T::MEd) / 100.0f);
                    // A lintel end's record keeps no strains.
                    r[c++] = "-";
                    r[c++] = "-";
                    r[c++] = "-";
                    r[c++] = FormatoRel("%1.0f", SingleParetica(v.Val, T::MRd) / 100.0f);
                    r[c++] = CoeffParetica(SingleParetica(v.Val, T::CoeffFless));
                    r[c++] = EsitoParCA(ok);
                    tab->RigaRtf(r);
                    continue;
                }
                // A pier with confined ends: the end and web bars, "12/8"
                // and "11.3/21.6".
                checks::TBandeVerticaliAperture bande;
                if (v.Maschio >= 0 &&
                    v.Val[checks::PezzoMaschioAperture::Base + checks::PezzoMaschioAperture::Marca] ==
                        checks::PezzoMaschioAperture::MarcaMaschio &&
                    checks::BandeMaschioDaRecord(v.Val, true, 1e9, bande) && bande.RigheCentro > 0) {
                    r[c++] = FormatoRel("%d/%d", bande.FiBordo, bande.FiCentro);
                    r[c++] = FormatoRel("%1.1f/%1.1f", bande.PassoBordo, bande.PassoCentro);
                } else {
                    r[c++] = FormatoRel("%d", v.Val[Z::Fi]);
                    r[c++] = FormatoRel("%1.1f", SingleParetica(v.Val, Z::Passo));
                }
                // A force that rounds to nothing prints as 0, never "-0".
                r[c++] = SenzaSegnoZeroRel(FormatoRel("%1.0f", SingleParetica(v.Val, Z::NEd)));
                r[c++] = SenzaSegnoZeroRel(FormatoRel("%1.0f", SingleParetica(v.Val, Z::MEd) / 100.0f));
                // No moment in the plane: the check computes no resisting
                // moment there (the record keeps 0).
                const bool senzaMx = SingleParetica(v.Val, Z::MEd) == 0.0f && SingleParetica(v.Val, Z::MRd) == 0.0f;
                // The strains of the resisting planes; none (both 0: a plane
                // always reaches a pivot strain) in records written before
                // they were kept.
                const checks::TDeformazioniSezionePareteCA eps = checks::DeformazioniMaschioDaRecord(v.Val);
                const bool epsX = !senzaMx && (eps.EpsCls != 0 || eps.EpsAcciaio != 0);
                r[c++] = epsX ? FormatoRel("%f", eps.EpsCls) : std::string("-");
                r[c++] = epsX ? FormatoRel("%f", eps.EpsAcciaio) : std::string("-");
                r[c++] = SenzaSegnoZeroRel(FormatoRel("%1.0f", SingleParetica(v.Val, Z::NRd)));
                r[c++] = senzaMx ? std::string("-")
                                 : SenzaSegnoZeroRel(FormatoRel("%1.0f", SingleParetica(v.Val, Z::MRd) / 100.0f));
                r[c++] = CoeffFlessioneParetica(SingleParetica(v.Val, Z::CoeffFless));
                r[c++] = EsitoParCA(ok);
                tab->RigaRtf(r);
                // Across the wall: the resisting moment and the factor of
                // the bars at the faces; the outcome by the section check's
                // own rule.
                r = RigaParCA(*tab);
                r[dir] = "Y";
                const float sY = SingleParetica(v.Val, Z::CoeffFuoriPiano);
                const bool epsY =
                    !SenzaMomentoPareteVer(sY) && (eps.EpsClsFuoriPiano != 0 || eps.EpsAcciaioFuoriPiano != 0);
                r[dir + 6] = "-";
                r[dir + 7] = "-";
                r[dir + 8] = epsY ? FormatoRel("%f", eps.EpsClsFuoriPiano) : std::string("-");
                r[dir + 9] = epsY ? FormatoRel("%f", eps.EpsAcciaioFuoriPiano) : std::string("-");
                r[dir + 10] = "-";
                r[dir + 11] = SenzaMomentoPareteVer(sY)
                                  ? "-"
                                  : FormatoRel("%1.0f", SingleParetica(v.Val, Z::MRdFuoriPiano) / 100.0f);
                r[dir + 12] = CoeffFlessioneParetica(sY);
                r[dir + 13] = EsitoParCA(EsitoSezioneParetiRel(sY) == TEsitoRel::Superata);
                tab->RigaRtf(r);
            }
            return alcuna;
        };
        const auto& min = StatiLimiteRel.Famiglie[FR_PareteCA][Sld ? SR_SLD : SR_SLV];
        Tabella(titolo, false, legenda, intestazione, min.CoeffSMin, min.Eseguita, righe);
    }

    // Table 3: shear.
    void Taglio() const
    {
        const vantor::TNormativa norma = M.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa;
        const std::string titolo = norma == vantor::TNormativa::Eurocodici ? "Verifica a Taglio"
                                   : Sld      ? "Verifica di Resistenza a Taglio SLD"
                                              : "Verifica di Resistenza a Taglio SLV";
        auto legenda = [this] {
            LegendaId();
            RigaParetica("Cop\t: distanza tra la superficie esterna dell’armatura più prossima alla superficie del "
                         "calcestruzzo e la superficie");
            RigaParetica("\t  stessa del calcestruzzo;");
            StampaRigaRtfTabulata("cot(" + Rtf_Fs + "q" + Rtf_Ft + ")\t: cotangente dell’angolo " + Rtf_Fs + "q" +
                                  Rtf_Ft + ";");
            StampaRigaRtfTabulata(Rtf_Fs + "f" + Rtf_Ft +
                                  "\t\t: diametro delle barre di armatura orizzontale (staffe nelle travi);");
            StampaRigaRtfTabulata("D" + Rtf_P1 + "barre" + Rtf_P0 +
                                  "\t: interasse tra le barre di armatura orizzontale (passo delle staffe nelle travi);");
            StampaRigaRtfTabulata(Rtf_Fs + "e" + Rtf_Ft +
                                  "\t\t: fattore di amplificazione del taglio delle pareti dissipative;");
            RigaParetica("VSd\t: Taglio sollecitante di calcolo (amplificato);");
            StampaRigaRtfTabulata("VRd" + Rtf_P1 + "s" + Rtf_P0 + "\t: Taglio resistente delle armature orizzontali;");
            StampaRigaRtfTabulata("VRd" + Rtf_P1 + "max" + Rtf_P0 + "\t: Taglio resistente delle bielle compresse di calcestruzzo;");
            RigaParetica("VRd\t: Taglio resistente di calcolo: il minore tra i due e la resistenza a scorrimento;");
            RigaParetica("S\t: Coefficiente di sicurezza;");
            LegendaEsito();
        };
        auto intestazione = [this] {
            auto col = TestateId({700, 700, 750, 1100});
            // ε of two decimals on one line; the table as wide as before.
            col.insert(col.end(), {{"Cop [cm]", 450},
                                                       {"cot(" + Rtf_Fs + "q" + Rtf_Ft + ")", 550},
                                                       {Rtf_Fs + "f" + Rtf_Ft + " [mm]", 600},
                                                       {"Dbarre [cm]", 600},
                                                       {Rtf_Fs + "e" + Rtf_Ft, 500},
                                                       {"Vsd [daN]", 800},
                                                       {"VRd" + Rtf_P1 + "s" + Rtf_P0 + " [daN]", 800},
                                                       {"VRd" + Rtf_P1 + "max" + Rtf_P0 + " [daN]", 800},
                                                       {"VRd [daN]", 800},
                                                       {"S", 600},
                                                       {"Esito", 550}});
            auto tab = TabellaColonneParCA(col);
            const std::size_t g = static_cast<std::size_t>(ColonneId()) + 2;
            std::vector<std::string> gruppi(col.size());
            std::vector<bool> unione(col.size(), false);
            gruppi[g] = "Armatura orizzontale";
            gruppi[g + 2] = "Tagli";
            for (std::size_t k = 0; k + 1 < g; ++k)
                unione[k] = true;
            unione[g] = true;
            for (std::size_t k = g + 2; k < g + 6; ++k)
                unione[k] = true;
            unione[g + 7] = true;
            tab->Gruppi(std::move(gruppi), std::move(unione));
            return tab;
        };
        auto righe = [&, this](const checkdata::TParete& p, int64_t i, TTabellaRel* tab) {
            namespace Z = checks::PezzoPareteCA;
            namespace T = checks::PezzoTraveAperture;
            bool alcuna = false, prima = true;
            for (const auto& v : VociParetica(Blocco(p))) {
                const bool ok = v.CodDati() == 0 && v.Cod[Z::CodTaglio] == 0;
                if (!FiltroEsitoElemento(ok))
                    continue;
                alcuna = true;
                if (!tab)
                    return true;
                auto r = RigaParCA(*tab);
                CelleId(r, p, i, prima, v.Sezione);
                prima = false;
                std::size_t c = static_cast<std::size_t>(ColonneId());
                r[c++] = FormatoRel("%1.1f", p.Cop);
                if (v.CodDati() != 0) {
                    for (int k = 0; k < 9; ++k)
                        r[c++] = "-";
                } else if (v.Trave) {
                    // A lintel keeps its design shear and resistance only.
                    r[c++] = "-";
                    r[c++] = FormatoRel("%d", v.Val[T::FiStaffe]);
                    r[c++] = FormatoRel("%1.1f", SingleParetica(v.Val, T::PassoStaffe));
                    r[c++] = "-";
                    r[c++] = FormatoRel("%1.0f", SingleParetica(v.Val, T::VEd));
                    r[c++] = "-";
                    r[c++] = "-";
                    r[c++] = FormatoRel("%1.0f", SingleParetica(v.Val, T::VRd));
                    r[c++] = CoeffParetica(SingleParetica(v.Val, T::CoeffTaglio));
                } else {
                    // The section's horizontal bars are the wall's.
                    r[c++] = FormatoRel("%1.1f", SingleParetica(v.Val, Z::Cot));
                    const bool barre = p.Arm_Orizz.DiametroProgetto > 0;
                    r[c++] = barre ? FormatoRel("%d", p.Arm_Orizz.DiametroProgetto) : "-";
                    r[c++] = barre ? FormatoRel("%1.1f", p.Arm_Orizz.Interax) : "-";
                    // The shear the section was checked for is the analysis
                    // shear times ε (dissipative walls); VRd, the governing
                    // resistance, is at most the lesser of the bars' and the
                    // struts' (sliding may govern at the base).
                    r[c++] = FormatoRel("%.2f", SingleParetica(v.Val, Z::Eps));
                    r[c++] = FormatoRel("%1.0f", SingleParetica(v.Val, Z::VEd));
                    r[c++] = FormatoRel("%1.0f", SingleParetica(v.Val, Z::VRds));
                    r[c++] = FormatoRel("%1.0f", SingleParetica(v.Val, Z::VRdMax));
                    r[c++] = FormatoRel("%1.0f", SingleParetica(v.Val, Z::VRd));
                    r[c++] = CoeffParetica(SingleParetica(v.Val, Z::CoeffTaglio));
                }
                r[c++] = EsitoParCA(ok);
                tab->RigaRtf(r);
            }
            return alcuna;
        };
        const auto& min = StatiLimiteRel.Famiglie[FR_PareteCA][Sld ? SR_SLD : SR_SLV];
        Tabella(titolo, true, legenda, intestazione, min.CoeffSMin, min.Eseguita, righe);
    }

    // Table 4: the inclined bars at the base of the piers of walls with
    // openings that the shear design gave them, against half the design
    // shear of the base section (NTC 2018 §7.4.4.5.2.2: Vid ≥ VEd/2).
    void TaglioInclinate() const
    {
        namespace Z = checks::PezzoPareteCA;
        namespace X = checks::PezzoMaschioAperture;
        const std::string titolo = std::string("Verifica di Resistenza a Taglio delle armature inclinate presenti alla "
                                               "base di pareti Tozze ") +
                                   (Sld ? "SLD" : "SLV");
        auto legenda = [this] {
            LegendaId();
            StampaRigaRtfTabulata("Num. barre\t: numero di barre inclinate di ciascun fascio;");
            StampaRigaRtfTabulata(Rtf_Fs + "f" + Rtf_Ft + "\t: diametro delle barre di armatura inclinata;");
            StampaRigaRtfTabulata("Alfa\t: Angolo di inclinazione delle barre rispetto al piano orizzontale;");
            RigaParetica("VSd/2\t: metà del Taglio sollecitante di calcolo della sezione di base;");
            RigaParetica("Vid\t: Taglio resistente di calcolo delle armature inclinate;");
            LegendaEsito();
        };
        auto intestazione = [this] {
            std::vector<std::pair<std::string, int>> col;
            static const char* const ns[] = {"Parete", "Imp.", "Fili", "Sez."};
            static const char* const ds[] = {"Parete", "Fili", "Sez."};
            const int w[] = {800, 1000, 800, 1100};
            for (int k = 0; k < ColonneId(); ++k)
                col.push_back({Dissipative ? ds[k] : ns[k], w[k]});
            col.push_back({"Num. barre", 900});
            col.push_back({Rtf_Fs + "f" + Rtf_Ft + " [mm]", 800});
            col.push_back({"Alfa [°]", 800});
            col.push_back({"Vsd/2 [daN]", 1000});
            col.push_back({"Vid [daN]", 1000});
            col.push_back({"Esito", 600});
            return TabellaColonneParCA(col);
        };
        auto righe = [&, this](const checkdata::TParete& p, int64_t i, TTabellaRel* tab) {
            bool alcuna = false, prima = true;
            const auto voci = VociParetica(Blocco(p));
            for (const auto& v : voci) {
                // A pier's base section that carries its bundles.
                const uint8_t* x = v.Val + X::Base;
                if (v.Trave || v.Maschio < 0 || !v.Base || x[X::Marca] != X::MarcaMaschio ||
                    x[X::BarreFascio] == 0 || x[X::FiIncl] == 0 || v.CodDati() != 0)
                    continue;
                const float meta = 0.5f * std::fabs(SingleParetica(v.Val, Z::VEd));
                const float vid = SingleParetica(x, X::Vid);
                const bool ok = std::isfinite(vid) && std::isfinite(meta) && vid >= meta;
                if (!FiltroEsitoElemento(ok))
                    continue;
                alcuna = true;
                if (!tab)
                    return true;
                auto r = RigaParCA(*tab);
                CelleId(r, p, i, prima, v.Sezione);
                prima = false;
                std::size_t c = static_cast<std::size_t>(ColonneId());
                r[c++] = FormatoRel("%d", static_cast<int>(x[X::BarreFascio]));
                r[c++] = FormatoRel("%d", static_cast<int>(x[X::FiIncl]));
                r[c++] = FormatoRel("%1.1f", SingleParetica(x, X::AngoloIncl));
                r[c++] = FormatoRel("%1.0f", meta);
                r[c++] = FormatoRel("%1.0f", vid);
                r[c++] = EsitoParCA(ok);
                tab->RigaRtf(r);
            }
            return alcuna;
        };
        Tabella(titolo, true, legenda, intestazione, 0, false, righe);
    }

    // The diagonal bars of the coupling beams with their cages' hoops, as
    // the sheet, the schedule and the bill lay them (one row a lintel end
    // whose shear the diagonals carry); results written before the cages
    // were kept say "non registrate".
    void DiagonaliTravi() const
    {
        namespace Z = checks::PezzoPareteCA;
        namespace T = checks::PezzoTraveAperture;
        const std::string titolo = "Armatura diagonale delle travi di collegamento";
        auto legenda = [this] {
            LegendaId();
            RigaParetica("Diagonali\t: barre di ciascuna delle due gabbie diagonali;");
            RigaParetica("Staffe\t: staffe di contenimento di ciascuna gabbia, diametro e passo;");
            RigaParetica("Gabbia\t: larghezza e altezza della gabbia tra gli assi delle barre esterne;");
            LegendaEsito();
        };
        auto intestazione = [this] {
            auto col = TestateId({800, 1000, 800, 1100});
            col.insert(col.end(), {{"Diagonali", 1100}, {"Staffe", 1100}, {"Gabbia [cm]", 1300}, {"Esito", 600}});
            return TabellaColonneParCA(col);
        };
        auto righe = [&, this](const checkdata::TParete& p, int64_t i, TTabellaRel* tab) {
            bool alcuna = false, prima = true;
            for (const auto& v : VociParetica(Blocco(p))) {
                if (!v.Trave || v.CodDati() != 0 || v.Val[T::Accoppiamento] == 0)
                    continue;
                const bool ok = v.Cod[Z::CodTaglio] == 0;
                if (!FiltroEsitoElemento(ok))
                    continue;
                alcuna = true;
                if (!tab)
                    return true;
                auto r = RigaParCA(*tab);
                CelleId(r, p, i, prima, v.Sezione);
                prima = false;
                std::size_t c = static_cast<std::size_t>(ColonneId());
                r[c++] = FormatoRel("%d", static_cast<int>(v.Val[T::BarreDiag])) + "Ø" +
                         FormatoRel("%d", static_cast<int>(v.Val[T::FiDiag]));
                const auto gb = checks::GabbieTraveDaRecord(v.Val);
                if (gb.Presenti()) {
                    r[c++] =
                        "Ø" + FormatoRel("%d", static_cast<int>(gb.FiStaffe)) + "/" + FormatoRel("%1.1f", gb.Passo);
                    r[c++] = FormatoRel("%1.1f", gb.Larghezza) + " x " + FormatoRel("%1.1f", gb.Altezza);
                } else {
                    r[c++] = "non registrate";
                    r[c++] = "-";
                }
                r[c++] = EsitoParCA(ok);
                tab->RigaRtf(r);
            }
            return alcuna;
        };
        Tabella(titolo, true, legenda, intestazione, 0, false, righe);
    }

    // Tables 5, 6 and 7: deformation capacity, detailing for ductility and
    // curvature ductility, one row per wall from its first section, the
    // one the checks of the critical zone write, and in tables 6 and 7 one
    // per pier of a wall with openings from the pier's base section; no
    // outcome filter.
    void CapacitaDuttilita(int tabella) const
    {
        const std::size_t eff = tabella == 5   ? Bool_Efc_Ver_CapDef
                                : tabella == 6 ? Bool_Efc_Ver_DuttDett
                                               : Bool_Efc_Ver_DuttConf;
        const std::size_t cod = tabella == 5   ? ByteRisVer_CapDef
                                : tabella == 6 ? ByteRisVer_Dutt_ProgDettagli
                                               : ByteRisVer_Dutt_Confinamento;
        const std::string titolo = tabella == 5   ? "Verifica Capacità Deformazione."
                                   : tabella == 6 ? "Dettagli costruttivi per la duttilità."
                                                  : "Duttilità.";
        auto legenda = [&] {
            RigaParetica("Parete\t: numero della parete;");
            RigaParetica("Imp.\t: numero dell’impalcato al quale appartiene la parete;");
            RigaParetica("Fili\t: numero dei fili fissi ai quali appartiene la parete;");
            if (tabella == 5) {
                RigaParetica("Nsd\t: Sforzo Normale di calcolo;");
                StampaRigaRtfTabulata("Msd\t: Momento all’estremo inferiore;");
                RigaParetica("Domanda\t: domanda di rotazione;");
                StampaRigaRtfTabulata(Rtf_Fs + "q" + Rtf_Ft + "u" + "\t\t\t" +
                                      ": capacità di rotazione rispetto alla corda in condizioni di collasso;");
                RigaParetica("S\t: Coefficiente di sicurezza;");
                RigaParetica("Esito\t: Esito della verifica\t: V = VERIFICATA;");
                RigaParetica("\t\t\t\t: NV = NON VERIFICATA;");
                return;
            }
            if (tabella == 6) {
                StampaRigaRtfTabulata(Rtf_Fs + "a" + Rtf_Ft + "\t\t\t" + ": coefficiente di efficacia del confinamento");
                StampaRigaRtfTabulata(Rtf_Fs + "w" + Rtf_Ft + Rtf_P1 + "wd" + Rtf_P0 + "\t\t" +
                                      ": rapporto meccanico dell’armatura trasversale di confinamento all’interno "
                                      "della zona dissipativa");
                StampaRigaRtfTabulata(Rtf_Fs + "w" + Rtf_Ft + Rtf_P1 + "v" + Rtf_P0 + "\t\t" +
                                      ": prodotto del rapporto geometrico e la resistenza di snervamento "
                                      "dell'armatura verticale al di fuori degli elementi di bordo fratto "
                                      "resistenza del calcestruzzo");
                StampaRigaRtfTabulata(Rtf_Fs + "m" + Rtf_Ft + Rtf_P1 + "Ed" + Rtf_P0 + "\t\t" +
                                      ": domanda in duttilità di curvatura");
                StampaRigaRtfTabulata(Rtf_Fs + "n" + Rtf_Ft + Rtf_P1 + "d" + Rtf_P0 + "\t\t\t" +
                                      ": forza assiale adimensionalizzata di progetto relativa alla combinazione "
                                      "sismica SLV");
                StampaRigaRtfTabulata(Rtf_Fs + "e" + Rtf_Ft + Rtf_P1 + "sy,d" + Rtf_P0 + "\t\t" +
                                      ": deformazione di snervamento dell’acciaio");
                StampaRigaRtfTabulata("b" + Rtf_P1 + "c" + Rtf_P0 + "\t\t\t" +
                                      ": larghezza minima della sezione trasversale lorda");
                StampaRigaRtfTabulata("b" + Rtf_P1 + "0" + Rtf_P0 + "\t\t\t" +
                                      ": larghezza del nucleo confinato corrispondente a bc");
            } else {
                StampaRigaRtfTabulata("Nsd\t\t: Valore di progetto dello sforzo normale sollecitante");
                StampaRigaRtfTabulata(Rtf_Fs + "f" + Rtf_Ft + Rtf_P1 + "Y" + Rtf_P0 + "\t\t\t" +
                                      ": Curvatura convensionale di prima plasticizzazione");
                StampaRigaRtfTabulata(Rtf_Fs + "f" + Rtf_Ft + Rtf_P1 + "U" + Rtf_P0 + "\t\t\t" + ": Curvatura ultima");
                StampaRigaRtfTabulata(Rtf_Fs + "m_" + Rtf_P1 + "f" + Rtf_P0 + Rtf_Ft + "\t\t" +
                                      ": Valore di progetto della duttilità di curvatura");
                StampaRigaRtfTabulata(Rtf_Fs + "m" + Rtf_Ft + Rtf_P1 + "Ed" + Rtf_P0 + "\t\t" +
                                      ": Domanda in termini di duttilità di curvatura");
            }
            RigaParetica("Esito\t\t: Esito della verifica : V = VERIFICATA;");
            RigaParetica("\t\t\t\t     : NV = NON VERIFICATA;");
        };
        auto intestazione = [&] {
            std::vector<std::pair<std::string, int>> col = {{"Parete", 1000}, {"Imp.", 1000}, {"Fili", 1000}};
            if (tabella == 5) {
                for (const char* t : {"Nsd [daN]", "Msd [daNm]", "Domanda [rad]"})
                    col.push_back({t, 1000});
                col.push_back({Rtf_Fs + "q" + Rtf_Ft + "u [rad]", 1000});
                col.push_back({"S", 1000});
                col.push_back({"Esito", 1000});
            } else if (tabella == 6) {
                for (const std::string& t :
                     {Rtf_Fs + "a" + Rtf_Ft, Rtf_Fs + "w" + Rtf_Ft + Rtf_P1 + "wd" + Rtf_P0,
                      Rtf_Fs + "w" + Rtf_Ft + Rtf_P1 + "v" + Rtf_P0, Rtf_Fs + "m" + Rtf_Ft + Rtf_P1 + "Ed" + Rtf_P0,
                      Rtf_Fs + "n" + Rtf_Ft + Rtf_P1 + "d" + Rtf_P0, Rtf_Fs + "e" + Rtf_Ft + Rtf_P1 + "sy,d" + Rtf_P0,
                      "b" + Rtf_P1 + "c" + Rtf_P0, "b" + Rtf_P1 + "0" + Rtf_P0})
                    col.push_back({t, 800});
                col.push_back({"Esito", 500});
            } else {
                col.push_back({"Nsd [daN]", 1000});
                col.push_back({Rtf_Fs + "f" + Rtf_Ft + Rtf_P1 + "Y" + Rtf_P0, 1000});
                col.push_back({Rtf_Fs + "f" + Rtf_Ft + Rtf_P1 + "U" + Rtf_P0, 1000});
                col.push_back({Rtf_Fs + "m" + Rtf_P1 + "f" + Rtf_P0 + Rtf_Ft, 1000});
                col.push_back({Rtf_Fs + "m" + Rtf_Ft + Rtf_P1 + "Ed" + Rtf_P0, 1000});
                col.push_back({"S", 1000});
                col.push_back({"Esito", 1000});
            }
            return TabellaColonneParCA(col);
        };
        auto righe = [&, this](const checkdata::TParete& p, int64_t i, TTabellaRel* tab) {
            const auto& dop = Blocco(p).DatiVer.DOP;
            if (dop.empty())
                return false;
            // A wall of piers keeps its ductility checks at each pier's
            // base section: one row per pier, its number after the wall's
            // ("3 M2"); any other wall, and the deformation capacity, its
            // first section.
            std::vector<std::pair<const uint8_t*, std::string>> sezioni;
            for (const auto& v : VociParetica(Blocco(p)))
                if (tabella != 5 && !v.Trave && v.Maschio >= 0 && v.Base && v.Val[eff] != 0) {
                    const std::string nome = v.Sezione.substr(0, v.Sezione.rfind(' '));
                    sezioni.emplace_back(v.Val, " " + nome);
                }
            if (sezioni.empty() && dop[0].data()[eff] != 0)
                sezioni.emplace_back(dop[0].data(), std::string());
            if (sezioni.empty())
                return false;
            if (!tab)
                return true;
            for (const auto& [e, nome] : sezioni) {
                const bool ok = e[cod] == 0;
                auto r = RigaParCA(*tab);
                std::size_t c = 0;
                r[c++] = FormatoRel("%d", static_cast<int>(i + 1)) + nome;
                r[c++] = M.DatiGenModello.getNomePiano(p.Piano);
                r[c++] = FormatoRel("%d, %d", p.Ni, p.Nf);
                if (tabella == 5) {
                    const TDatiOut_VerCap_Sez v = LeggiCapDefParetica(e);
                    // Forces, moments and the factor with two decimals (six
                    // showed the single's noise); rotations of a few thousandths
                    // of a radian with five, as the assessment's chord-rotation
                    // tables (two would print 0.00).
                    r[c++] = FormatoRel("%.2f", v.Nsd);
                    r[c++] = FormatoRel("%.2f", v.Msd / 100);
                    r[c++] = FormatoRel("%1.5f", v.Domanda);
                    r[c++] = FormatoRel("%1.5f", v.Theta_u);
                    r[c++] = std::fabs(v.CoeffSic - 100000.0f) <= 1.0f ? "-" : FormatoRel("%.2f", v.CoeffSic);
                } else if (tabella == 6) {
                    const TVerificaDuttilita v = LeggiDuttDettParetica(e);
                    r[c++] = FormatoRel("%9.2f", v.Alfa);
                    r[c++] = FormatoRel("%9.2f", v.Omega_wd);
                    r[c++] = FormatoRel("%9.2f", v.Omega_v);
                    r[c++] = FormatoRel("%9.2f", v.Mu_Ed);
                    r[c++] = FormatoRel("%9.3f", v.Nu_d);
                    r[c++] = FormatoRel("%9.4f", v.Eps_syd);
                    r[c++] = FormatoRel("%9.1f", v.B_c);
                    r[c++] = FormatoRel("%9.1f", v.B_0);
                } else {
                    const TDatiOut_VerDuct v = LeggiDuttConfParetica(e);
                    r[c++] = FormatoRel("%1.0f", v.Nsd);
                    r[c++] = FormatoRel("%1.2e", v.Phi_Y);
                    r[c++] = FormatoRel("%1.2e", v.Phi_U);
                    r[c++] = FormatoRel("%1.2f", v.Mu_Phi);
                    r[c++] = FormatoRel("%1.2f", v.Mu_Ed);
                    r[c++] = std::fabs(v.CoeffSic - 100000.0f) <= 1.0f ? "-" : FormatoRel("%1.2f", v.CoeffSic);
                }
                r[c++] = EsitoParCA(ok);
                tab->RigaRtf(r);
            }
            return true;
        };
        Tabella(titolo, true, legenda, intestazione, 0, false, righe);
    }

    // Tables 8 and 9: the service stresses (characteristic and
    // quasi-permanent rows) and the crack widths (frequent and
    // quasi-permanent rows) of every section the wall check ran them on.
    // `fessure` selects table 9. The sections without that result (walls
    // with openings, walls checked before the service checks were asked)
    // are named in `senza`.
    void Esercizio(bool fessure, std::string& senza) const
    {
        namespace E = checks::ElemPareteCA;
        const auto& sle = checkdata::PreferenzeVerifiche().Sle.PareteCA;
        const bool on[3] = {fessure ? bool(sle.Rara.Fessurazione) : bool(sle.Rara.TensioniEse),
                            fessure ? bool(sle.Freq.Fessurazione) : bool(sle.Freq.TensioniEse),
                            fessure ? bool(sle.Perm.Fessurazione) : bool(sle.Perm.TensioniEse)};
        // Every combination asked gives its rows where the check made it
        // (a check asked and not made names the wall below).
        const std::size_t combTab[3] = {0, 1, 2};
        const char* nomeComb[3] = {"Caratt.", "Freq.", "Q.Perm."};
        const std::size_t blocchiT[3] = {E::TE_R, E::TE_F, E::TE_QP}, blocchiF[3] = {E::Fess_R, E::Fess_F, E::Fess_QP};
        const std::string titolo = fessure ? "Verifiche SLE - Fessurazione." : "Verifiche SLE - Stato Tensionale.";
        auto legenda = [&, this] {
            RigaParetica("Parete\t\t: numero della parete;");
            if (Dissipative)
                RigaParetica("Fili\t\t: numero dei fili fissi ai quali appartiene la parete;");
            else {
                RigaParetica("Imp.\t\t: numero dell’impalcato al quale appartiene la parete;");
                RigaParetica("Fili\t\t: numero dei fili fissi ai quali appartiene la parete;");
            }
            if (Dissipative)
                RigaParetica("Strato\t\t: sezione verificata (Base o Sommità);");
            RigaParetica("Cop\t\t: distanza tra la superficie esterna dell’armatura più prossima alla superficie del "
                         "calcestruzzo e la superficie");
            RigaParetica("\t\t  stessa del calcestruzzo;");
            StampaRigaRtfTabulata("Comb\t\t: tipo di combinazione a cui la verifica è riferita;");
            StampaRigaRtfTabulata("N" + Rtf_P1 + "sd" + Rtf_P0 + "\t\t: Sforzo Normale Sollecitante" +
                                  std::string(SegnoSforzoNormaleVer) + ";");
            StampaRigaRtfTabulata("M" + Rtf_P1 + "sdXZ" + Rtf_P0 +
                                  "\t\t: valore del Momento Flettente X-Z sollecitante di calcolo;");
            StampaRigaRtfTabulata("M" + Rtf_P1 + "sdXY" + Rtf_P0 +
                                  "\t\t: valore del Momento Flettente X-Y sollecitante di calcolo;");
            if (fessure) {
                StampaRigaRtfTabulata("W" + Rtf_P1 + "k,max" + Rtf_P0 +
                                      "\t\t: valore della massima apertura ammissibile delle fessure;");
                StampaRigaRtfTabulata("W" + Rtf_P1 + "k" + Rtf_P0 + "\t\t: valore dell’apertura della fessura calcolata;");
            } else {
                StampaRigaRtfTabulata("\t" + Rtf_Fs + "s" + Rtf_Ft + Rtf_P1 + "c" + Rtf_P0 +
                                      "\t\t: tensioni d’esercizio del calcestruzzo;");
                StampaRigaRtfTabulata("\t" + Rtf_Fs + "s" + Rtf_Ft + Rtf_P1 + "s" + Rtf_P0 +
                                      "\t\t: tensioni d’esercizio dell’acciaio;");
                StampaRigaRtfTabulata("\t" + Rtf_Fs + "s" + Rtf_Ft + Rtf_P1 + "c,lim" + Rtf_P0 +
                                      "\t\t: Tensioni limite del calcestruzzo;");
                StampaRigaRtfTabulata("\t" + Rtf_Fs + "s" + Rtf_Ft + Rtf_P1 + "s,lim" + Rtf_P0 +
                                      "\t\t: Tensioni limite dell’acciaio;");
            }
            RigaParetica("S\t\t\t: valore del coefficiente di sicurezza minimo della sezione;");
            RigaParetica("Esito\t\t: Esito della verifica : V = VERIFICATA;");
            RigaParetica("\t\t\t\t\t     : NV = NON VERIFICATA;");
        };
        auto intestazione = [&, this] {
            std::vector<std::pair<std::string, int>> col = {{"Parete", 500}};
            if (Dissipative) {
                col.push_back({"Fili", 600});
                col.push_back({"Strato", 700});
            } else {
                col.push_back({"Imp", 700});
                col.push_back({"Fili", 600});
            }
            col.push_back({"Cop [cm]", 500});
            col.push_back({"Comb", 700});
            col.push_back({"N" + Rtf_P1 + "sd" + Rtf_P0 + " [daN]", 800});
            col.push_back({"M" + Rtf_P1 + "sdXZ" + Rtf_P0 + " [daNm]", 800});
            col.push_back({"M" + Rtf_P1 + "sdXY" + Rtf_P0 + " [daNm]", 800});
            if (fessure) {
                col.push_back({"W" + Rtf_P1 + "k,max" + Rtf_P0 + " [mm]", 800});
                col.push_back({"W" + Rtf_P1 + "k" + Rtf_P0 + " [mm]", 800});
            } else {
                col.push_back({Rtf_Fs + "s" + Rtf_Ft + Rtf_P1 + "c" + Rtf_P0 + " [daN/cm²]", 830});
                col.push_back({Rtf_Fs + "s" + Rtf_Ft + Rtf_P1 + "s" + Rtf_P0 + " [daN/cm²]", 830});
                col.push_back({Rtf_Fs + "s" + Rtf_Ft + Rtf_P1 + "c,lim" + Rtf_P0 + " [daN/cm²]", 830});
                col.push_back({Rtf_Fs + "s" + Rtf_Ft + Rtf_P1 + "s,lim" + Rtf_P0 + " [daN/cm²]", 830});
            }
            col.push_back({"S", 600});
            col.push_back({"Esito", 500});
            return TabellaColonneParCA(col);
        };
        auto fatta = [&](const checkdata::TDatiOut_Elem& e, std::size_t comb) {
            return e.data()[E::Effettuate + (fessure ? E::EffFess : E::EffTens) + comb] != 0;
        };
        auto righe = [&, this](const checkdata::TParete& p, int64_t i, TTabellaRel* tab) {
            bool alcuna = false, primaParete = true;
            const auto voci = VociParetica(Blocco(p));
            const auto& dop = Blocco(p).DatiVer.DOP;
            for (std::size_t k = 0; k < dop.size() && k < voci.size(); ++k) {
                bool primaVoce = true;
                for (std::size_t comb : combTab) {
                    if (!on[comb] || !fatta(dop[k], comb))
                        continue;
                    alcuna = true;
                    if (!tab)
                        return true;
                    const uint8_t* b = dop[k].data() + (fessure ? blocchiF[comb] : blocchiT[comb]);
                    auto r = RigaParCA(*tab);
                    if (primaParete) {
                        r[0] = FormatoRel("%d", static_cast<int>(i + 1));
                        if (Dissipative)
                            r[1] = FormatoRel("%d, %d", p.Ni, p.Nf);
                        else {
                            r[1] = M.DatiGenModello.getNomePiano(p.Piano);
                            r[2] = FormatoRel("%d, %d", p.Ni, p.Nf);
                        }
                    }
                    if (primaVoce) {
                        if (Dissipative)
                            r[2] = voci[k].Sezione;
                        r[3] = FormatoRel("%1.1f", p.Cop);
                    }
                    primaParete = primaVoce = false;
                    std::size_t c = 4;
                    r[c++] = nomeComb[comb];
                    float s = 0;
                    bool verdetto = true;
                    if (fessure) {
                        const TVerSLE_Fessurazione f = LeggiFessureParetica(b);
                        r[c++] = FormatoRel("%1.0f", -f.N);
                        r[c++] = FormatoRel("%1.0f", f.M_XZ / 100);
                        r[c++] = FormatoRel("%1.0f", f.M_XY / 100);
                        r[c++] = FormatoRel("%.2f", f.Wk_Max);
                        r[c++] = FormatoRel("%.3f", f.Wk);
                        s = f.CoeffSic;
                    } else {
                        const TVerSLE_TensioniSezione t = LeggiTensioniParetica(b);
                        r[c++] = FormatoRel("%1.0f", -t.N);
                        r[c++] = FormatoRel("%.2f", t.M_XZ / 100);
                        r[c++] = FormatoRel("%.2f", t.M_XY / 100);
                        r[c++] = FormatoRel("%.2f", t.SigmaC);
                        r[c++] = FormatoRel("%.2f", t.SigmaS);
                        r[c++] = FormatoRel("%.2f", t.SigmaC_Lim);
                        r[c++] = FormatoRel("%.2f", t.SigmaS_Lim);
                        s = t.CoeffSic;
                        verdetto = checkdata::FlagSuperata(t.Esito);
                    }
                    r[c++] = std::fabs(s - 100000.0f) <= 1.0f ? "-" : FormatoRel("%.2f", s);
                    // The stresses' own verdict byte, and a pier section of a
                    // wall with openings its code of the combination: a
                    // failed or not-made check never reads as passed.
                    const uint8_t* e = dop[k].data();
                    bool ok = CoeffSoddisfatto(s) && verdetto;
                    if (e[checks::PezzoMaschioAperture::Base + checks::PezzoMaschioAperture::Marca] ==
                        checks::PezzoMaschioAperture::MarcaMaschio) {
                        namespace X = checks::EsercizioMaschioAperture;
                        ok = ok && e[X::Base + (fessure ? X::CodFess : X::CodTens) + comb] == 0;
                    }
                    r[c++] = EsitoParCA(ok);
                    tab->RigaRtf(r);
                }
            }
            return alcuna;
        };
        // With no table each asked combination gives its minimum-safety line.
        if (!ConTabelle) {
            const TStatoLimiteRiepilogo sr[3] = {SR_SLERara, SR_SLEFreq, SR_SLEQuasiPerm};
            const char* per[3] = {"Per le combinazioni Caratteristiche:", "Per le combinazioni Frequenti:",
                                  "Per le combinazioni Quasi Permanenti:"};
            RigaVuota();
            StampaRigaIntestazione(titolo, true, 3);
            vantor::StampaBold = false;
            RigaVuota();
            for (std::size_t k = 0; k < 3; ++k)
                if (on[k]) {
                    RigaParetica(per[k]);
                    if (StatiLimiteLetti)
                        StampaCoefficienteSicurezzaMinimo(StatiLimiteRel.Famiglie[FR_PareteCA][sr[k]].CoeffSMin);
                }
            vantor::StampaCr3("Vedi tabella " + std::to_string(n) + "." + NumeroRomano(++Ordinale));
        } else
            Tabella(titolo, true, legenda, intestazione, 0, false, righe);
        // The walls of the chapter whose sections hold no result of an
        // asked combination.
        auto p = std::make_unique<checkdata::TParete>();
        for (int64_t i = 0; i < NRec; ++i) {
            p->FileRead(i);
            if (!PareteDelCapitoloParetica(*p, Dissipative) || !PianoStampato(p->Piano) || !Blocco(*p).Eseguita)
                continue;
            // The storey's service result stands with one of its sections.
            bool manca = false;
            for (std::size_t comb : combTab) {
                bool alcuna = false;
                for (const auto& e : Blocco(*p).DatiVer.DOP)
                    alcuna = alcuna || fatta(e, comb);
                manca = manca || (on[comb] && !alcuna);
            }
            if (manca && senza.find(std::to_string(i + 1)) == std::string::npos)
                senza += (senza.empty() ? "" : ", ") + std::to_string(i + 1);
        }
    }
};

} // namespace

void StampaVerificaParetiCADissipazione(const nubrel::TInputMovra& m, bool dissipative, bool conTabelle)
{
    const int id = dissipative ? 1788 : 1789;
    vantor::IncrementaParagrafo(4);
    StampaTitoloParagrafo(vantor::GeneraIndiceParagrafo() +
                          (dissipative ? " Verifica Pareti Dissipative." : " Verifica Pareti Non Dissipative."));
    RigaVuota();
    // Records missing, damaged or older than the model give one line, never
    // a table of values that were not checked.
    const auto stato = StatoRecordVerifiche(m, ".Pareti");
    if (stato != TStatoRecordVerifiche::Validi) {
        const std::string msg = MessaggioRecordVerifiche(stato, "delle pareti in C.A.");
        ParagrafoNonVerificato(id, msg);
        return;
    }
    // Non-dissipative walls designed on the elastic response (q = 1) say so
    // before their tables.
    if (!dissipative && checkdata::PreferenzeVerifiche().Slu.PareteCA.UsaSpettroEl_NonDiss)
        StampaPrescrizionePareteNonDissipative();
    RigaParetica("Qui di seguito vengono tabellati i risultati delle verifiche delle pareti della struttura:");
    RigaVuota();
    CartellaRecordRelazione();
    checkdata::TAperturaAutomatica apertura(checkdata::FilePareti());
    const int64_t nRec = checkdata::TParete::FileSize();
    // No wall of the chapter's kind among the records: one line and no
    // table number (both documents of a list read the records alike), never
    // a chapter that reads as checked.
    {
        bool alcuna = false;
        auto p = std::make_unique<checkdata::TParete>();
        for (int64_t i = 0; i < nRec && !alcuna; ++i) {
            p->FileRead(i);
            alcuna = PareteDelCapitoloParetica(*p, dissipative);
        }
        if (!alcuna) {
            ParagrafoNonVerificato(id, dissipative ? "Nessuna parete dissipativa in C.A. tra i risultati delle verifiche "
                                                     "delle pareti."
                                                   : "Nessuna parete non dissipativa in C.A. tra i risultati delle "
                                                     "verifiche delle pareti.");
            return;
        }
    }

    // The damage-state pass only when the preferences ask for it and the
    // check run wrote that block for some wall of the chapter.
    bool sld = false, pannelli = false;
    {
        const bool chiedeSld = checkdata::PreferenzeVerifiche().Sld.EseguiResistenza;
        auto p = std::make_unique<checkdata::TParete>();
        for (int64_t i = 0; i < nRec; ++i) {
            p->FileRead(i);
            if (!PareteDelCapitoloParetica(*p, dissipative))
                continue;
            sld = sld || (chiedeSld && p->New_Sld.Eseguita);
            pannelli = pannelli || PannelliParetica(p->New_Slu) || PannelliParetica(p->New_Sld);
        }
    }
    int ordinale = 0;
    for (bool passoSld : {false, true}) {
        if (passoSld && !sld)
            break;
        TPassoParetica passo{m, dissipative, passoSld, conTabelle, ++NumeroTabella, ordinale, nRec, pannelli};
        if (!passoSld)
            passo.SforzoNormale();
        passo.Flessione();
        passo.Taglio();
        passo.TaglioInclinate();
        for (int t : {5, 6, 7})
            passo.CapacitaDuttilita(t);
    }
    ImpostaCarattereTesto();
    RigaVuota();
    // The service stresses and cracking of the walls (the SLV pass only),
    // each table when one of its combinations is asked.
    const auto& sle = checkdata::PreferenzeVerifiche().Sle.PareteCA;
    const bool tensioni = sle.Rara.TensioniEse || sle.Freq.TensioniEse || sle.Perm.TensioniEse;
    const bool fessure = sle.Rara.Fessurazione || sle.Freq.Fessurazione || sle.Perm.Fessurazione;
    if (tensioni || fessure) {
        TPassoParetica passo{m, dissipative, false, conTabelle, NumeroTabella, ordinale, nRec, pannelli};
        std::string senzaSle;
        if (tensioni)
            passo.Esercizio(false, senzaSle);
        if (fessure)
            passo.Esercizio(true, senzaSle);
        ImpostaCarattereTesto();
        if (!senzaSle.empty()) {
            RigaParetica("Pareti senza verifiche di esercizio: " + senzaSle + ".");
            RigaVuota();
        }
    }
    // The coupling beams' diagonals and hoops after the checks' tables (the
    // tables before keep their numbers).
    {
        TPassoParetica passo{m, dissipative, false, conTabelle, NumeroTabella, ordinale, nRec, pannelli};
        passo.DiagonaliTravi();
        ImpostaCarattereTesto();
    }
    // What the bars of each wall could not hold as the code asks (a
    // lintel's anchorage the wall does not contain), as its sheet says.
    {
        std::vector<std::string> righe;
        auto q = std::make_unique<checkdata::TParete>();
        for (int64_t i = 0; i < nRec; ++i) {
            q->FileRead(i);
            if (!PareteDelCapitoloParetica(*q, dissipative) || !PianoStampato(q->Piano) || !q->New_Slu.Eseguita)
                continue;
            for (const auto& a : checks::AvvisiArmaturePareteCA(m, *q))
                righe.push_back("Parete " + std::to_string(i + 1) + ": " + a + ".");
        }
        if (!righe.empty()) {
            StampaRigaFormattata("Avvisi sulle armature delle pareti:", true, 3);
            for (const auto& r : righe)
                RigaParetica(r);
            RigaVuota();
        }
    }
    // A wall the check refused as a whole (data it cannot check, results
    // without its node rows) keeps one entry with its code: its rows print
    // "-" and NV, its reason is named here.
    {
        std::vector<std::string> righe;
        auto q = std::make_unique<checkdata::TParete>();
        for (int64_t i = 0; i < nRec; ++i) {
            q->FileRead(i);
            if (!PareteDelCapitoloParetica(*q, dissipative) || !PianoStampato(q->Piano) || !q->New_Slu.Eseguita ||
                q->New_Slu.DatiVer.DOP.size() != 1)
                continue;
            const uint8_t* cod = q->New_Slu.DatiVer.DOP[0].data() + checkdata::TDatiOut_Elem::ByteRisProgEtVer;
            const uint8_t codice = cod[checks::PezzoPareteCA::CodDati];
            if (codice != 0)
                righe.push_back("Parete " + std::to_string(i + 1) + ": " + checks::TestoCodicePareteAperture(codice));
        }
        if (!righe.empty()) {
            StampaRigaFormattata("Pareti non verificate:", true, 3);
            for (const auto& r : righe)
                RigaParetica(r);
            RigaVuota();
        }
    }
    // A wall of the chapter whose printed blocks hold no result (the run
    // did not reach it, or wrote another limit state's block) is named:
    // left out of the tables silently it would read as checked.
    std::string senza;
    auto p = std::make_unique<checkdata::TParete>();
    for (int64_t i = 0; i < nRec; ++i) {
        p->FileRead(i);
        if (!PareteDelCapitoloParetica(*p, dissipative) || !PianoStampato(p->Piano))
            continue;
        if (!p->New_Slu.Eseguita && !(sld && p->New_Sld.Eseguita))
            senza += (senza.empty() ? "" : ", ") + std::to_string(i + 1);
    }
    if (!senza.empty()) {
        StampaRigaFormattata("Pareti senza risultati di verifica: " + senza + ".", true, 3);
        RigaVuota();
    }
}

void StampaVerificaParetiDissipative(const nubrel::TInputMovra& m, bool conTabelle)
{
    StampaVerificaParetiCADissipazione(m, true, conTabelle);
}

void StampaVerificaParetiNonDissipative(const nubrel::TInputMovra& m, bool conTabelle)
{
    StampaVerificaParetiCADissipazione(m, false, conTabelle);
}

} // namespace report
