// The bill of structural steel: members by profile with their weights from
// the steel-profile catalogue.
#include "drawings/quantities/UContabilita.h"
#include "drawings/quantities/UContabilita_Interno.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/records/UTimbroVerifiche.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/CatalogoProfili.h"
#include "platform/vantor/DatiRiferimento.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Formato.h"
#include "platform/vantor/Progresso.h"
#include "platform/vantor2/Tipologie.h"

namespace drawings::quantities {

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

namespace v = vantor;

namespace {

// A figure of a profile from the steel-profile catalogue, by its column.
std::optional<double> ValoreProfiloCatalogo(const std::string& designazione, const char* colonna, const char* cosa)
{
    if (vantor::ChiaveProfilo(designazione).empty()) return std::nullopt;
    for (const auto& f : vantor::FamiglieProfili()) {
        const auto t = vantor::TabellaProfili(f.Famiglia);
        const std::size_t col = t->ColonnaRichiesta(colonna);
        const auto* r = t->Riga(designazione);
        if (!r) continue;
        const double g = t->Numero(*r, col);
        if (!(g > 0))
            throw vantor::EMovra(std::string("Catalogo dei profili ") + f.File + ": " + cosa + " del profilo " +
                                 (*r)[0] + " non valido (\"" + (*r)[col] + "\")");
        return g;
    }
    return std::nullopt;
}

} // namespace

std::optional<double> PesoProfiloCatalogo(const std::string& designazione)
{
    return ValoreProfiloCatalogo(designazione, "G_kg_m", "peso");
}

std::optional<double> AreaProfiloCatalogo(const std::string& designazione)
{
    return ValoreProfiloCatalogo(designazione, "A_cm2", "area");
}

const char* const NotaUnioniDiForzaAcciaio =
    "Il progetto contiene le unioni di forza progettate (file \".UnioniDiForza\"): piastre, bulloni, tirafondi e "
    "saldature delle unioni non sono compresi in questo computo e vanno computati a parte.";
const char* const NotaContabilitaAcciaio =
    "Travi e pilastri in acciaio e pilastri composti acciaio-calcestruzzo: luce netta dell'asta verificata; peso "
    "unitario dal catalogo dei profili (massa lineare G in kg/m; doppio per due profili "
    "accoppiati) per il profilo che la tipologia nomina. Una tipologia il cui profilo non è nel catalogo ha "
    "peso \"n.d.\": le sue aste sono elencate con la luce e il loro peso non entra nei totali.";

void TContabilita::ContabilizzaAcciaio(const nubrel::TInputMovra& InputMovra)
{
    Protetto([&] { ContabilizzaAcciaioCorpo(InputMovra); });
}

void TContabilita::ContabilizzaAcciaioCorpo(const nubrel::TInputMovra& m)
{
    using checkdata::TCampata;
    using checkdata::TColonna;
    const int S = m.DatiGenModello.StrutturaDatiGenerali.NumPiani;
    if (!ApriDoc(m, "Acciaio", S, "", true, false, 24)) return;
    NCol = 7;
    LargMM = {15, 45, 50, 45, 28, 26, 20};
    Align = {0, 0, 0, 0, 2, 2, 2};
    Bold = {true, false, false, false, false, false, false};
    FMTDati = {};
    FMTDati[4] = FMTDati[5] = FMTDati[6] = "%8.1f";
    const std::array<std::string, 7> intest = {"Elem", "TIPO", "Fili Fissi (A=Nodo aggiunto)", "Nodi",
                                               "Peso Un.[kg/m]", "Luce Netta [cm]", "Peso [kg]"};
    DatiT = {};
    for (int i = 0; i < 7; ++i) DatiT[i] = intest[static_cast<std::size_t>(i)];
    const auto& tip = m.EditorTipologie;
    const int nTip = tip.numTipologie();
    // The unit weight of each section type (kg/m), none when its profile
    // is not in the catalogue.
    std::vector<std::optional<double>> peso(static_cast<std::size_t>(nTip) + 1);
    std::vector<bool> letto(static_cast<std::size_t>(nTip) + 1);
    auto pesoTipo = [&](int q) -> std::optional<double> {
        if (q < 1 || q > nTip) v::LanciaRangeError(q, 1, nTip);
        const auto i = static_cast<std::size_t>(q);
        if (!letto[i]) {
            const auto& t = tip.Tipologia(q);
            auto g = PesoProfiloCatalogo(t.Nome);
            if (g && FormaTipologia(t.Forma) == TFormaTipologia::Profilato && t.D[7] != 0) *g *= 2;
            peso[i] = g;
            letto[i] = true;
        }
        return peso[i];
    };
    auto etichetta = [&](int q) { return std::to_string(q) + " (" + tip.Tipologia(q).Nome + ")"; };
    const int nFili = m.FiliFissi.numFili();
    auto filo = [&](int f) { return f > nFili ? std::string("A") : std::to_string(f); };
    auto nodo = [&](int piano, int f) {
        if (piano < 0 || piano > nubrel::MaxPiani || f < 1 || f > m.GestioneNodi.numElementi(piano)) return std::string();
        return std::to_string(m.GestioneNodi.getIdGlobale(piano, f));
    };
    struct TAsta {
        int piano, tipo;
        float luce;
        std::string fili, nodi;
    };
    std::vector<TAsta> travi, pilastri;
    {
        std::error_code ec;
        if (checkdata::RecordVerificheDaLeggere(checkdata::NomeFileTmp(), checkdata::TFamigliaRecord::Travi, &m)) {
            TCampata::FileApri(false);
            const auto n = TCampata::FileSize();
            for (int64_t i = 0; i < n; ++i) {
                TCampata c;
                c.FileRead(i, true);
                if (c.Mater != checkdata::MatAcciaio) continue;
                const std::string nn = nodo(c.PNi, c.Ni), nf = nodo(c.PNf, c.Nf);
                travi.push_back({c.Piano, c.Tipologia, c.Luce, filo(c.Ni) + "-" + filo(c.Nf),
                                 nn.empty() || nf.empty() ? std::string() : nn + "-" + nf});
            }
            TCampata::FileChiudi();
        }
        if (checkdata::RecordVerificheDaLeggere(checkdata::NomeFileTmp(), checkdata::TFamigliaRecord::Pilastri, &m)) {
            TColonna::FileApri(false);
            const auto n = TColonna::FileSize();
            for (int64_t i = 0; i < n; ++i) {
                TColonna c;
                c.FileRead(i);
                if (!(c.Mater == checkdata::MatAcciaio || (c.Mater == checkdata::MatCA && c.Mat_CA.SezComp))) continue;
                const std::string nt = nodo(c.PNt, c.Nt), np = nodo(c.PNp, c.Np);
                pilastri.push_back({c.Piano, c.Tipologia, c.Luce, filo(c.Nt) + "-" + filo(c.Np),
                                    nt.empty() || np.empty() ? std::string() : nt + "-" + np});
            }
            TColonna::FileChiudi();
        }
    }
    const std::size_t NT = static_cast<std::size_t>(nTip) + 1;
    std::vector<double> lungS(NT), pesoS(NT);
    std::vector<bool> senzaPeso(NT);
    auto cellePeso = [&](int q) {
        const auto g = pesoTipo(q);
        Dati[4] = g ? Formatta(4, static_cast<float>(*g)) : "n.d.";
        if (!g) {
            senzaPeso[static_cast<std::size_t>(q)] = true;
            Dati[6] = "n.d.";
        }
        return g;
    };
    // A row of lengths and weights: the weight cell "n.d." without a unit weight.
    auto riga = [&](int k, float luce, const std::optional<double>& g) {
        if (g)
            StampaRiga(m, 0, 0, 0, k, 5, luce, static_cast<float>(luce / 100.0 * *g), 0);
        else
            StampaRiga(m, std::vector<int>{}, k, 5, std::vector<float>{luce});
    };
    for (int s = S; s >= 0; --s) {
        v::progresso().SetValue(S - s);
        v::ElaboraMessaggi();
        std::vector<double> lungP(NT), pesoP(NT);
        for (const auto& [nome, aste] : {std::pair<const char*, const std::vector<TAsta>*>{"Travi", &travi},
                                         {"Pilastri", &pilastri}}) {
            PrimoRigo = true;
            DatiT[0] = nome;
            for (int q = 1; q <= nTip; ++q) {
                StampaMat = true;
                TotaliElem.fill(0);
                bool righe = false;
                for (const auto& a : *aste) {
                    if (a.piano != s || a.tipo != q) continue;
                    Dati = {};
                    Dati[1] = StampaMat ? etichetta(q) : "";
                    Dati[2] = a.fili;
                    Dati[3] = a.nodi;
                    const auto g = cellePeso(q);
                    riga(s, a.luce, g);
                    righe = true;
                }
                if (!righe) continue;
                StampaTotaleElem(5);
                lungP[static_cast<std::size_t>(q)] += TotaliElem[5];
                pesoP[static_cast<std::size_t>(q)] += TotaliElem[6];
            }
        }
        PrimoRigo = true;
        DatiT[0] = "Totali";
        TotaliElem.fill(0);
        for (int q = 1; q <= nTip; ++q) {
            const auto i = static_cast<std::size_t>(q);
            if (!(lungP[i] > 0)) continue;
            Dati = {};
            Dati[1] = etichetta(q);
            const auto g = cellePeso(q);
            if (g)
                StampaRiga(m, 0, 0, 0, s, 5, static_cast<float>(lungP[i]), static_cast<float>(pesoP[i]), 0);
            else
                StampaRiga(m, std::vector<int>{}, s, 5, std::vector<float>{static_cast<float>(lungP[i])});
            lungS[i] += ValoreStampato(5, static_cast<float>(lungP[i]));
            pesoS[i] += ValoreStampato(6, static_cast<float>(pesoP[i]));
        }
        StampaTotaleElem(5);
        ChiudiTabella();
    }
    PrimoRigo = true;
    DatiT[0] = "";
    DatiT[2] = "";
    TotaliElem.fill(0);
    for (int q = 1; q <= nTip; ++q) {
        const auto i = static_cast<std::size_t>(q);
        if (!(lungS[i] > 0)) continue;
        Dati = {};
        Dati[1] = etichetta(q);
        const auto g = cellePeso(q);
        if (g)
            StampaRiga(m, 0, 0, 0, -1, 5, static_cast<float>(lungS[i]), static_cast<float>(pesoS[i]), 0);
        else
            StampaRiga(m, std::vector<int>{}, -1, 5, std::vector<float>{static_cast<float>(lungS[i])});
    }
    StampaTotaleElem(5);
    ChiudiTabella();
    std::string mancanti;
    for (int q = 1; q <= nTip; ++q)
        if (senzaPeso[static_cast<std::size_t>(q)])
            mancanti += (mancanti.empty() ? "" : ", ") + std::to_string(q) + " (\"" + tip.Tipologia(q).Nome + "\")";
    if (!mancanti.empty())
        StampaNota("Peso non disponibile (profilo non nel catalogo dei profili): tipologie " + mancanti +
                   "; le loro aste non sono pesate e i totali dei pesi non le comprendono.");
    // The joints designed by the steel-joint designer are not members of
    // the model: a reader pricing the steel must know they are left out.
    {
        std::error_code ec;
        if (std::filesystem::is_regular_file(checkdata::NomeFileLavoro(".UnioniDiForza"), ec))
            StampaNota(NotaUnioniDiForzaAcciaio);
    }
    StampaNota(NotaContabilitaAcciaio);
    ChiudiDoc(true, true);
}

// Our model's lattice-girder steel is billed with the reinforcing steel of
// the schedule; this bill has nothing of its own to write.
void TContabilita::ContabilizzaFerriTbs(const nubrel::TInputMovra&) {}

} // namespace drawings::quantities
