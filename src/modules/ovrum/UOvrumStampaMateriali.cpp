// The materials chapter with its lettered tables, and the geology chapter
// with the strata columns, their strata and their pictures.
#include <algorithm>
#include <cctype>
#include <set>

#include "modules/ovrum/UOvrumStampa.h"
#include "modules/ovrum/UOvrumStampa_Interno.h"
#include "platform/vantor/Rtfdoc.h"
#include "platform/vantor2/Materiali.h"
#include "report/engine/URelazioneProcedureComuni.h"

namespace fs = std::filesystem;
namespace v = vantor;
using vantor2::TTipoMateriale;

namespace ovrum {


void LetteraDaNumeroGenerale(int numero, std::string& lettera)
{
    if (numero >= 1 && numero <= 5)
        lettera = std::string(1, static_cast<char>('a' + numero - 1));
}

namespace {

std::string Minuscolo(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return s;
}

} // namespace

bool NomeInElenco(const std::vector<std::string>& elenco, const std::string& nome)
{
    const std::string n = Minuscolo(nome);
    return std::any_of(elenco.begin(), elenco.end(), [&](const std::string& e) { return Minuscolo(e) == n; });
}

namespace {

// [S:x]: a Greek letter of the Symbol font inside a table caption.
std::string S(const char* x) { return v::Rtf_Fs + x + v::Rtf_Ft; }

struct TColonna {
    std::string didascalia;
    int larghezza;
};

// The frame shared by the material tables: the listed materials of a kind,
// the lettered bold sub-heading before the first one, one table, closed
// in every case, then the body size and two blanks.
void TabellaMateriali(TContestoStampa& c, TTipoMateriale tipo, const std::vector<std::string>& elenco,
                      const char* sottotitolo, bool prima6, int dimensione, const std::vector<TColonna>& colonne,
                      const std::function<std::vector<std::string>(int)>& riga)
{
    using namespace tabella;
    const auto& ed = c.editori->Materiali;
    const std::string pre = PrefissoFontGenerale(*c.r);
    bool primo = true;
    const int n = static_cast<int>(colonne.size());
    for (int i = 1; i <= vantor2::NumMaterialiPerTipo; ++i) {
        const std::string nome = ed.getNomeMateriale(tipo, i);
        if (nome.empty() || !NomeInElenco(elenco, nome))
            continue;
        if (primo) {
            ++c.ContatoreTabelleMateriali;
            LetteraDaNumeroGenerale(c.ContatoreTabelleMateriali, c.LetteraTabellaMateriale);
            v::StampaBold = true;
            v::StampaGenCr(pre + "     " + c.LetteraTabellaMateriale + sottotitolo);
            v::StampaBold = false;
            if (prima6) {
                v::StampaCr3("");
                v::StampaCharSize = dimensione;
            } else {
                v::StampaCharSize = dimensione;
                v::StampaCr3("");
            }
            for (int k = 0; k < n; ++k) {
                const auto K = static_cast<std::size_t>(k);
                CelleTabellaGenerale[K] = colonne[K].didascalia;
                LarghezzeColonneGenerale[K] = colonne[K].larghezza;
                AllineamentiColonneGenerale[K] = 1;
                ContrassegniColonneGenerale[K] = k == 0;
            }
            v::Rtf_ApriTabella(true, 1, n, LarghezzeColonneGenerale, AllineamentiColonneGenerale, ContrassegniColonneGenerale, "Times New Roman", v::clNone, false,
                               false);
            v::Rtf_RigaTabellaGen(CelleTabellaGenerale, true, v::clNone, false, false);
            primo = false;
        }
        const auto celle = riga(i);
        for (int k = 0; k < n; ++k)
            CelleTabellaGenerale[static_cast<std::size_t>(k)] = k < static_cast<int>(celle.size()) ? celle[static_cast<std::size_t>(k)] : "";
        v::Rtf_RigaTabella(CelleTabellaGenerale, false, v::clNone, false, false);
    }
    if (!primo)
        v::Rtf_ChiudiTabella();
    ImpostaCarattereTestoGenerale(*c.r);
    v::StampaCr3("");
    v::StampaCr3("");
}

} // namespace

namespace {
// The unit of the strength and modulus captions.
const std::string daNcm2 = " [daN/cm²]";
} // namespace

void StampaTabellaCalcestruzzoGenerale(TContestoStampa& c)
{
    const auto& ed = c.editori->Materiali;
    const auto norma = c.r->normativa;
    TabellaMateriali(c, TTipoMateriale::Cls, c.materiali[EM_Cls], " - Calcestruzzo", true, 6,
                     {{"Nome", 650}, {"Classe", 900}, {"Rck" + daNcm2, 900}, {S("n"), 650}, {"ps [daN/m³]", 850},
                      {S("a") + "t [1/°C]", 1000}, {"Ec" + daNcm2, 900}, {"FC", 650}, {S("g") + "m,c", 650},
                      {"Ect/Ec", 700}, {"fck" + daNcm2, 900}, {"fcd SLV" + daNcm2, 900}, {"fctd SLV" + daNcm2, 900},
                      {"fcd SLD" + daNcm2, 900}, {"fctd SLD" + daNcm2, 900}, {"fctk,0.05" + daNcm2, 900}, {"fctm" + daNcm2, 900},
                      {S("e") + "c2 [‰]", 900}, {S("e") + "cu2 [‰]", 900}},
                     [&](int i) {
                         const auto& m = ed.Cls(i);
                         // The editor keeps one set of design values and no
                         // confidence factor: the columns it has no value for
                         // print "-".
                         return std::vector<std::string>{
                             m.Nome, m.Rck != 0 ? m.TipoDaNorm(norma) : "-", m.Rck != 0 ? std::to_string(m.Rck) : "Utente",
                             FormatoF(m.Poisson), FormatoF(m.GetPesoSP()), FormatoE(m.AlfaT), FormatoF(m.Ec), "-",
                             FormatoF(m.GammaMc), FormatoF(m.EctSuEc), FormatoF(m.fck), FormatoF(m.fcd), "-", "-", "-",
                             FormatoF(m.fctk005), FormatoF(m.fctm), FormatoF(m.epsC2), FormatoF(m.epsCu)};
                     });
}

void StampaTabellaAcciaioArmatureGenerale(TContestoStampa& c)
{
    const auto& ed = c.editori->Materiali;
    const auto norma = c.r->normativa;
    TabellaMateriali(c, TTipoMateriale::AcciaioArmature, c.materiali[EM_AccArm], " - Acciaio per C.A.", false, 8,
                     {{"Nome", 1000}, {"Tipo", 1000}, {S("g") + "m", 1000}, {S("g") + "E", 1000}, {"FC", 1000},
                      {"Es" + daNcm2, 1000}, {"fyk" + daNcm2, 1000}, {"ftk" + daNcm2, 1000}, {"fd SLV" + daNcm2, 1000},
                      {"fd SLD" + daNcm2, 1000}, {"fd SLE" + daNcm2, 1000}, {"k", 1000}, {S("e") + "ud [‰]", 1000}},
                     [&](int i) {
                         const auto& m = ed.AcciaioArm(i);
                         return std::vector<std::string>{
                             m.Nome, m.TipoDaNorm(norma), FormatoF(m.GammaS), "-", "-", FormatoF(m.Es), FormatoF(m.fyk),
                             FormatoF(m.ftk), FormatoF(m.fyd()), "-", "-",
                             m.fyk > 0 ? FormatoF(m.ftk / m.fyk) : "-", FormatoF(m.epsUk)};
                     });
}

void StampaTabellaAcciaioCarpenteriaGenerale(TContestoStampa& c)
{
    const auto& ed = c.editori->Materiali;
    auto generico = [&](TTipoMateriale t, int i) -> const vantor2::TMaterGenerico& { return ed.Generico(t, i); };
    TabellaMateriali(c, TTipoMateriale::AcciaioCarpenteria, c.materiali[EM_AccCarp], " - Acciaio per carpenteria.",
                     false, 8,
                     {{"Nome", 1000}, {"ps [daN/m³]", 1000}, {"E  [daN/cm²]", 1000}, {"žgžM0", 800},
                      {"fy [daN/cm²]", 1000}, {"fu [daN/cm²]", 1000}},
                     [&](int i) {
                         const auto& m = generico(TTipoMateriale::AcciaioCarpenteria, i);
                         return std::vector<std::string>{m.Nome, FormatoF(m.PesoSpecifico), FormatoF(m.E),
                                                         FormatoF(m.Gamma), FormatoF(m.fk), FormatoF(m.fk2)};
                     });
}

void StampaTabellaLegnoGenerale(TContestoStampa& c)
{
    const auto& ed = c.editori->Materiali;
    auto generico = [&](TTipoMateriale t, int i) -> const vantor2::TMaterGenerico& { return ed.Generico(t, i); };
    TabellaMateriali(c, TTipoMateriale::Legno, c.materiali[EM_Legno], " - Legno.", true, 6,
                     {{"Nome", 2000}, {"P. spec. [daN/m³]", 1000}, {"žgžm", 1000}, {"E0,mean [daN/cm²]", 1000},
                      {"G,mean [daN/cm²]", 1000}, {"fm,k           [daN/cm²]", 1500}, {"fv,k [daN/cm²]", 1000}},
                     [&](int i) {
                         const auto& m = generico(TTipoMateriale::Legno, i);
                         return std::vector<std::string>{m.Nome, FormatoF(m.PesoSpecifico), FormatoF(m.Gamma),
                                                         FormatoF(m.E), FormatoF(m.G), FormatoF(m.fk), FormatoF(m.fk2)};
                     });
}

namespace {

// The masonry tables: the mortar's class ("-" when none is stated) and
// fvk0; the existing-masonry table of the masonry program's archives gives
// a masonry of an existing type no mortar class and no fvk0 (its strengths
// are the type's, not a mortar's).
void TabellaMuratura(TContestoStampa& c, bool esistente)
{
    const auto& ed = c.editori->Materiali;
    TabellaMateriali(c, TTipoMateriale::Muratura, c.materiali[EM_Mur], " - Muratura", true, 6,
                     {{"Nome", 800}, {"Tipo", 800}, {"Malta", 800}, {S("g") + "m", 800}, {"E" + daNcm2, 800},
                      {"G" + daNcm2, 800}, {"fk - fm" + daNcm2, 800}, {"fvk0" + daNcm2, 800},
                      {S("t") + "0" + daNcm2, 800}, {"ps [daN/m³]", 800}},
                     [&](int i) {
                         const auto& m = ed.Generico(TTipoMateriale::Muratura, i);
                         const auto& t = ed.TaglioMuratura(i);
                         const auto& tipi = vantor2::DescrTipoMuraturaEsistente;
                         const bool tipoEsistente = t.TipoEsistente > 0 && t.TipoEsistente < tipi.size();
                         const bool senzaMalta = (esistente && tipoEsistente) || t.Malta == vantor2::MaltaNonIndicata;
                         return std::vector<std::string>{m.Nome,
                                                         tipoEsistente ? tipi[t.TipoEsistente].Nome : "-",
                                                         senzaMalta ? "-" : vantor2::descrTipoMalta(t.Malta),
                                                         FormatoF(m.Gamma),
                                                         FormatoF(m.E),
                                                         FormatoF(m.G),
                                                         FormatoF(m.fk),
                                                         esistente && tipoEsistente ? "-" : FormatoF(m.fk2),
                                                         FormatoF(t.Tau0),
                                                         FormatoF(m.PesoSpecifico)};
                     });
}

} // namespace

void StampaTabellaMuraturaGenerale(TContestoStampa& c) { TabellaMuratura(c, false); }

void StampaTabellaMuraturaEsistenteGenerale(TContestoStampa& c) { TabellaMuratura(c, true); }

void StampaCapMaterialiGenerale(TContestoStampa& c)
{
    const TOvrum& r = *c.r;
    const std::string pre = PrefissoFontGenerale(r);
    c.ContatoreTabelleMateriali = 0;
    StampaTitoloCapitoloGenerale(c, " Caratteristiche dei materiali");
    v::StampaGenCr(pre);
    v::StampaGenCr(pre);
    if (r.extArch == "kdq") {
        // The frame program's materials come from its archive, not from
        // the materials editor.
        if (c.archivio != nullptr)
            StampaMaterialiKalderGenerale(c, *c.archivio);
        else
            v::StampaGenCr(pre + "I materiali non sono descritti: l'archivio del programma di calcolo del telaio da "
                                 "cui la relazione è stata importata non è disponibile.");
        return;
    }
    v::StampaGen(pre + "Nell'ambito del progetto, per sviluppare i calcoli ");
    v::StampaGen(pre + "strutturali, si è fatto riferimento ai parametri tecnici dei seguenti ");
    v::StampaGenCr(pre + "materiali divisi per categoria di appartenenza:");
    v::StampaCr3("");
    if (c.editori == nullptr)
        return;
    StampaTabellaCalcestruzzoGenerale(c);
    StampaTabellaAcciaioArmatureGenerale(c);
    StampaTabellaAcciaioCarpenteriaGenerale(c);
    StampaTabellaLegnoGenerale(c);
    if (r.extArch == "gvz")
        StampaTabellaMuraturaEsistenteGenerale(c);
    else
        StampaTabellaMuraturaGenerale(c);
}

// ---------------------------------------------------------------------------
// Geology

void StampaCapGeologiaGenerale(const TContestoStampa& c)
{
    using namespace tabella;
    const TOvrum& r = *c.r;
    if (r.DescrCarGeo.size() < 2)
        return;
    const std::string pre = PrefissoFontGenerale(r);
    const auto& st = r.Strati;
    const bool importato = r.Importato && st.NumColonne >= 1 && !st.Colonne[1].Nome.empty();
    StampaTitoloCapitoloGenerale(c, " Caratteristiche geologiche");
    v::StampaGenCr(pre);
    v::StampaGenCr(pre);
    v::StampaAlign = 3;
    v::StampaGenCr(pre + "Dalla Relazione Geologica redatta dal Dott. Geol. " + r.Stratig.DottGeo +
                   " si riporta il seguente andamento stratigrafico del terreno:");
    v::StampaCr3("");
    v::StampaGenCr3(pre + v::Rtf_B1 + "Caratteristiche delle colonne stratigrafiche:" + v::Rtf_B0);
    v::StampaCr3("");
    if (importato)
        v::StampaGenCr(pre + "Filo\t\t: Filo fisso al quale appartiene la colonna stratigrafica;");
    for (const char* s : {"Colonna\t\t: Nome della colonna stratigrafica;",
                          "Impalcato\t: Impalcato al quale appartiene la colonna stratigrafica;",
                          "Falda\t\t: Presenza della falda;", "Prof. Falda\t: Profondità della falda (se è presente);",
                          "Pos. Piano Posa\t: Posizione del piano di posa rispetto all'estradosso dell'elemento di "
                          "fondazione;",
                          "No. Strati\t: Numero degli strati della colonna stratigrafica."})
        v::StampaGenCr(pre + s);
    v::StampaCr3("");

    v::StampaCharSize = 8;
    const std::vector<std::string> cap = {"Filo", "Colonna", "Impalcato", "Falda", "Prof. Falda [cm]",
                                          "Pos. Piano Posa [cm]", "No. Strati"};
    const int n = importato ? 7 : 6;
    for (int k = 0; k < n; ++k) {
        const auto K = static_cast<std::size_t>(k);
        CelleTabellaGenerale[K] = cap[K + (importato ? 0 : 1)];
        LarghezzeColonneGenerale[K] = 1000;
        AllineamentiColonneGenerale[K] = 1;
        ContrassegniColonneGenerale[K] = importato && k == 0;
    }
    v::Rtf_ApriTabella(true, 1, n, LarghezzeColonneGenerale, AllineamentiColonneGenerale, ContrassegniColonneGenerale, "Times New Roman", v::clNone, false, false);
    v::Rtf_RigaTabella(CelleTabellaGenerale, true, v::clNone, false, false);
    auto celleColonna = [&](int da, const vantor2::TColStrato& col) {
        const auto D = static_cast<std::size_t>(da);
        CelleTabellaGenerale[D] = col.PresFalda ? "Presente" : "Non Presente";
        CelleTabellaGenerale[D + 1] = col.PresFalda ? FormatoF(col.ProfFalda) : "-";
        CelleTabellaGenerale[D + 2] = FormatoF(col.PosPianoPosa);
        CelleTabellaGenerale[D + 3] = std::to_string(col.NumStrati);
    };
    auto colonnaValida = [&](int k) { return k >= 1 && k <= std::min<int>(st.NumColonne, vantor2::TDatiStrati::MaxColonne); };
    auto fondazione = [&](int f, int s) {
        return f < static_cast<int>(r.BoolFondPres.size()) && s < static_cast<int>(r.BoolFondPres[static_cast<std::size_t>(f)].size()) &&
               r.BoolFondPres[static_cast<std::size_t>(f)][static_cast<std::size_t>(s)];
    };
    auto numCol = [&](int f, int s) {
        return f < static_cast<int>(r.NumCol.size()) && s < static_cast<int>(r.NumCol[static_cast<std::size_t>(f)].size())
                   ? r.NumCol[static_cast<std::size_t>(f)][static_cast<std::size_t>(s)]
                   : 0;
    };
    // The manual layout describes every column of the strata editor once.
    std::vector<int> colonneManuali;
    for (int k = 1; k <= std::min<int>(st.NumColonne, vantor2::TDatiStrati::MaxColonne); ++k)
        colonneManuali.push_back(k);
    if (importato) {
        for (int f = 1; f <= r.NumFili; ++f) {
            CelleTabellaGenerale[0] = std::to_string(f);
            for (int s = 0; s <= r.NumeroPiani; ++s) {
                const int k = numCol(f, s);
                if (!fondazione(f, s) || !colonnaValida(k))
                    continue;
                CelleTabellaGenerale[1] = st.Colonne[k].Nome;
                CelleTabellaGenerale[2] = s == 0 ? "Fondazione" : std::to_string(s);
                celleColonna(3, st.Colonne[k]);
                v::Rtf_RigaTabella(CelleTabellaGenerale, false, v::clNone, false, false);
                CelleTabellaGenerale[0].clear();
            }
        }
    } else {
        for (int k : colonneManuali) {
            CelleTabellaGenerale[0] = st.Colonne[k].Nome;
            CelleTabellaGenerale[1] = "Fondazione";
            celleColonna(2, st.Colonne[k]);
            v::Rtf_RigaTabella(CelleTabellaGenerale, false, v::clNone, false, false);
        }
    }
    v::Rtf_ChiudiTabella();
    v::StampaCharSize = 10;
    v::StampaCr3("");
    v::StampaCr3("");

    v::StampaGenCr3(pre + v::Rtf_B1 + "Caratteristiche degli strati appartenenti alle colonne stratigrafiche:" + v::Rtf_B0);
    v::StampaCr3("");
    for (const char* s : {"Colonna\t\t: Nome della colonna stratigrafica;",
                          "Strato\t\t: Nome dello strato appartenente la colonna stratigrafica;",
                          "Spess.\t\t: Spessore dello strato;", "Peso\t\t: Peso dell'unità di volume dello strato;",
                          "Peso eff.\t\t: Peso dell'unità di volume efficace dello strato;",
                          "NSPT\t\t: Numero di colpi medio misurato nello strato;",
                          "Qc\t\t: Resistenza alla punta media misurata nello strato;"})
        v::StampaGenCr(pre + s);
    v::StampaGenCr3(pre + v::Rtf_Fs + "f" + pre + "\t\t: Angolo di attrito del terreno;");
    for (const char* s : {"C\t\t: Coesione drenata del terreno;", "Cu\t\t: Coesione non drenata del terreno;",
                          "E\t\t: Modulo elastico del terreno;", "G\t\t: Modulo di taglio del terreno;"})
        v::StampaGenCr(pre + s);
    v::StampaGenCr3(pre + v::Rtf_Fs + "n" + pre + v::Rtf_P1 + "t" + v::Rtf_P0 + "\t\t: Coefficiente di Poisson;");
    v::StampaGenCr3(pre + "E" + v::Rtf_P1 + "ed" + v::Rtf_P0 + "\t\t: Modulo Edometrico;");
    v::StampaGenCr(pre + "OCR\t\t: Grado di sovraconsolidazione del terreno.");
    v::StampaCr3("");

    v::StampaCharSize = 8;
    const std::vector<TColonna> colonne = {
        {"Colonna", 900}, {"Strato", 900}, {"Spess. [cm]", 750}, {"Peso [daN/m³]", 810}, {"Peso eff. [daN/m³]", 810},
        {"NSPT", 600}, {"Qc [daN/cm²]", 830}, {S("f") + " [°]", 550}, {"C [daN/cm²]", 830}, {"Cu [daN/cm²]", 830},
        {"E [daN/cm²]", 830}, {"G [daN/cm²]", 830}, {S("n") + v::Rtf_P1 + "t" + v::Rtf_P0 + " [°]", 550},
        {"E" + v::Rtf_P1 + "ed" + v::Rtf_P0 + " [daN/cm²]", 830}, {"OCR", 550}};
    for (std::size_t k = 0; k < colonne.size(); ++k) {
        CelleTabellaGenerale[k] = colonne[k].didascalia;
        LarghezzeColonneGenerale[k] = colonne[k].larghezza;
        AllineamentiColonneGenerale[k] = 1;
        ContrassegniColonneGenerale[k] = k == 0;
    }
    v::Rtf_ApriTabella(true, 1, 15, LarghezzeColonneGenerale, AllineamentiColonneGenerale, ContrassegniColonneGenerale, "Times New Roman", v::clNone, false, false);
    v::Rtf_RigaTabellaGen(CelleTabellaGenerale, true, v::clNone, false, false);
    using TS = vantor2::TStrato;
    auto trattino = [](float x) { return x == 0 ? std::string("-") : FormatoF(x); };
    auto strati = [&](const vantor2::TColStrato& col) {
        for (int j = 1; j <= std::min<int>(col.NumStrati, vantor2::TColStrato::MaxStrati); ++j) {
            const auto& s = col.Strati[j];
            const auto& x = s.Val;
            const std::array<std::string, 15> riga = {
                j == 1 ? col.Nome : "", s.Nome, FormatoF(x[TS::Spessore]), FormatoF(x[TS::PesoVolume]),
                FormatoF(x[TS::PesoVolumeSommerso]), trattino(x[TS::Nspt]), trattino(x[TS::ResistenzaPunta]),
                FormatoF(x[TS::AngoloAttrito]), FormatoF(x[TS::Coesione]), FormatoF(x[TS::CoesioneNonDrenata]),
                FormatoF(x[TS::ModuloElastico]), FormatoF(x[TS::ModuloTaglio]), FormatoF(x[TS::Poisson]),
                trattino(x[TS::ModuloEdometrico]), FormatoF(x[TS::OCR])};
            std::copy(riga.begin(), riga.end(), CelleTabellaGenerale.begin());
            v::Rtf_RigaTabella(CelleTabellaGenerale, false, v::clNone, false, false);
        }
    };
    if (importato) {
        std::set<int> elencate;
        for (int s = 0; s <= r.NumeroPiani; ++s)
            for (int f = 1; f <= r.NumFili; ++f) {
                const int k = numCol(f, s);
                if (!fondazione(f, s) || !colonnaValida(k) || elencate.count(k))
                    continue;
                strati(st.Colonne[k]);
                elencate.insert(k);
            }
    } else {
        for (int k : colonneManuali)
            strati(st.Colonne[k]);
    }
    v::Rtf_ChiudiTabella();
    v::StampaCharSize = 10;
    v::StampaCr3("");
    v::StampaCr3("");
    v::StampaGenCr(pre);

    const int nPict = std::clamp<int>(r.Stratig.NColonne, 0, TInDatiStrati::MaxColonne);
    for (int k = 1; k <= nPict; ++k) {
        const std::string& nome = r.Stratig.Immagine[static_cast<std::size_t>(k - 1)];
        const auto b = c.Interrompi() ? std::nullopt : BitmapDaStampare(c, nome, "Stratigrafia " + std::to_string(k));
        if (b) {
            c.Avanzamento("Creazione immagine " + nome);
            v::Rtf_StampaImmagine(*b, 1, 0, 0, false, 0, 0, v::clNone, 0, false, false, false, false, 100);
            c.Avanza();
        }
        v::StampaGenCr(pre);
    }
}

} // namespace ovrum
