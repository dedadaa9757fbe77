/*
 * Turns solved results into two exports: a workbook of device forces and a text file of base
 * reactions. Both walk the combinations of a limit state one at a time, asking the envelope object
 * for a single-combination envelope and reading its maximum as the value. The workbook is built
 * under a temporary name and renamed once closed. The text file is built whole in memory, its
 * header counts first, and saved in one step at the end.
 */
#include "calcrun/linear/UEsportaRisultati.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include <xlsxwriter.h>

#include "femprep/UPreparaDatiCalcolo.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/Sistemaoperativo.h"

namespace calcrun {

namespace {

constexpr uint32_t AzzurroCielo = 0x87CEEB, VerdeAcqua = 0x008080;

// Characters of a column width in the spreadsheet package's units (1/256).
double Larghezza(int unita)
{
    // For example 4500 units give a width of about 17.58 characters.
    return unita / 256.0;
}

// Owns the open workbook until it is closed by hand; whoever closes it must set wb to null, or the
// destructor would close it a second time.
struct Workbook {
    lxw_workbook* wb = nullptr;
    ~Workbook()
    {
        if (wb)
            workbook_close(wb); // an error path still frees the writer
    }
};

// Rounds to `decimali` and writes with the program's "." separator.
std::string Formatta(double v, int decimali)
{
    char b[64];
    std::snprintf(b, sizeof b, "%.*f", decimali, v);
    std::string s = b;
    // Drops the sign of a value that rounds to zero: -0.001 at two decimals prints "-0.00" and
    // becomes "0.00", while "-0.50" keeps its sign because a 5 is found.
    if (s.rfind("-0.", 0) == 0 && s.find_first_not_of("-0.") == std::string::npos)
        s.erase(0, 1);
    return s;
}

} // namespace

int CreaFileExcelIsolatori(const std::string& file, const corlin::TSefInput& sef, corlin::TPreparaDatiInviluppo& inv,
                           corlin::TTipoVerifica tipoVer, int C, int U, const std::function<int(int)>& filo)
{
    // Written beside and renamed at the end: a failure leaves the previous
    // workbook as it was.
    const std::string tmp = file + ".tmp";
    // Numbers and widths with a decimal point in any locale.
    const vantor::TNumeriC numeri;
    // Declared after the number guard, so it is destroyed before it: a workbook closed by an
    // exception is still written under the guard's number format.
    Workbook w;
    w.wb = workbook_new(tmp.c_str());
    if (!w.wb)
        throw vantor::EErroreIO("Impossibile creare il file \"" + file + "\"");
    lxw_format* intest = workbook_add_format(w.wb);
    format_set_bg_color(intest, AzzurroCielo);
    format_set_border(intest, LXW_BORDER_THIN);
    lxw_format* titolo = workbook_add_format(w.wb);
    format_set_bg_color(titolo, AzzurroCielo);
    format_set_border(titolo, LXW_BORDER_THIN);
    format_set_align(titolo, LXW_ALIGN_CENTER);
    lxw_format* colA = workbook_add_format(w.wb);
    format_set_bg_color(colA, AzzurroCielo);
    format_set_border(colA, LXW_BORDER_THIN);
    lxw_format* ascissa = workbook_add_format(w.wb);
    format_set_bg_color(ascissa, VerdeAcqua);
    format_set_num_format(ascissa, "###0.00");
    format_set_border(ascissa, LXW_BORDER_THIN);
    lxw_format* numero = workbook_add_format(w.wb);
    format_set_num_format(numero, "###0.00");
    format_set_border(numero, LXW_BORDER_THIN);

    // A negative count is taken as no combinations; the sheets then carry labels and positions but
    // no force columns.
    const int K = std::max(0, inv.getDatiInviluppi(tipoVer));
    const char* nomiQ[6] = {"N [daN]", "Mt [daNm]", "M 1-3 [daNm]", "T 1-3 [daN]", "M 1-2 [daNm]", "T 1-2 [daN]"};
    // Column of each quantity in the diagram's value rows, in the same order as nomiQ; the three
    // arrays must be changed together.
    const int indiceQ[6] = {3, 4, 5, 6, 7, 8};
    // Marks the quantities divided by 100 on writing, from daNcm to daNm: 12500 becomes 125.
    const bool momentoQ[6] = {false, true, true, false, true, false};
    int fogli = 0;
    for (int k = 1; k <= sef.NumAste; ++k) {
        const auto& a = sef.Aste[static_cast<std::size_t>(k)];
        // Only member kinds 3 and 4 get a sheet, and the kind also picks the first word of its
        // name.
        if (a.Tipo != 3 && a.Tipo != 4)
            continue;
        std::string nome = std::string(a.Tipo == 3 ? "Isolatore" : "Scivolatore") + " Asta " + std::to_string(k) +
                           " - Filo " + std::to_string(filo ? filo(a.AstaModello) : 0);
        // Excel refuses sheet names over 31 characters. The member number comes before the cut, so
        // shortened names stay distinct from each other.
        if (nome.size() > 31)
            nome.resize(31);
        lxw_worksheet* ws = workbook_add_worksheet(w.wb, nome.c_str());
        if (!ws)
            throw vantor::EErroreIO("Impossibile aggiungere il foglio \"" + nome + "\"");
        ++fogli;
        const auto& I = sef.Nodi.at(static_cast<std::size_t>(a.NodoI));
        const auto& J = sef.Nodi.at(static_cast<std::size_t>(a.NodoJ));
        const double L = std::sqrt((J.X - I.X) * (J.X - I.X) + (J.Y - I.Y) * (J.Y - I.Y) + (J.Z - I.Z) * (J.Z - I.Z));
        // Five rows per quantity: a member of more segments is read at
        // quarters of its length.
        const int n = std::clamp<int>(a.Suddivisioni, 1, 19);
        // At most five points fit the rows of a quantity. With 3 segments they lie at 0, L/3, 2L/3
        // and L; with 10 segments at the quarters of L. The clamp above keeps np at 1 or more, so
        // the division below is defined.
        const int np = std::min(n, 4);
        std::vector<double> posizioni;
        for (int j = 0; j <= np; ++j)
            posizioni.push_back(L * j / np);
        worksheet_set_column(ws, 0, 0, Larghezza(4500), nullptr);
        worksheet_set_column(ws, 1, 1, Larghezza(4000), nullptr);
        if (K > 0)
            worksheet_set_column(ws, 2, static_cast<lxw_col_t>(K + 1), Larghezza(3000), nullptr);
        worksheet_write_string(ws, 0, 0, "Sollecitazioni", intest);
        worksheet_write_string(ws, 0, 1, "ASCISSA [cm]", intest);
        // The library rejects a merge over a single cell, so one combination, or none, gets a
        // plain title cell.
        if (K > 1)
            worksheet_merge_range(ws, 0, 2, 0, static_cast<lxw_col_t>(K + 1), "Combinazioni", titolo);
        else
            worksheet_write_string(ws, 0, 2, "Combinazioni", titolo);
        worksheet_write_blank(ws, 1, 0, intest);
        worksheet_write_blank(ws, 1, 1, intest);
        for (int i = 1; i <= K; ++i) {
            const auto col = static_cast<lxw_col_t>(i + 1);
            // Fixed combinations come first and show their number; the user ones restart from 1.
            // With C = 10, combination 12 is headed "U 2".
            if (i <= C)
                worksheet_write_number(ws, 1, col, i, intest);
            else
                worksheet_write_string(ws, 1, col, ("U " + std::to_string(i - C)).c_str(), intest);
        }
        for (int q = 0; q < 6; ++q) {
            // Rows count from 0 and the first two are headings, so quantity q fills rows 2+5q to
            // 6+5q: the fourth one (q = 3) takes rows 17 to 21.
            const auto r0 = static_cast<lxw_row_t>(2 + 5 * q);
            worksheet_write_string(ws, r0, 0, nomiQ[q], colA);
            // The label column is filled for all five rows even when the member has fewer points,
            // so the coloured block stays whole.
            for (int j = 1; j < 5; ++j)
                worksheet_write_blank(ws, r0 + static_cast<lxw_row_t>(j), 0, colA);
            for (int j = 0; j <= np; ++j)
                worksheet_write_number(ws, r0 + static_cast<lxw_row_t>(j), 1, posizioni[static_cast<std::size_t>(j)], ascissa);
        }
        for (int i = 1; i <= K; ++i) {
            corlin::TDatiInviluppo def;
            inv.getDatiInviluppoCombSingola(tipoVer, i, def);
            // Positions are passed only above 4 segments. Up to 4, np equals n and row j is the
            // member's own division point j; above it, row j answers to posizioni[j]. In both
            // cases j matches the position written in column 1.
            const auto d = inv.GetDiagAstaUtente(k, tipoVer, def, 0, n > 4 ? &posizioni : nullptr, 1.0);
            for (int q = 0; q < 6; ++q)
                for (int j = 0; j <= np; ++j) {
                    // One combination: its value is its maximum (a seismic
                    // one with its sign of the action taken positive).
                    double v = d.Max.Valori[static_cast<std::size_t>(j)][static_cast<std::size_t>(indiceQ[q])];
                    if (momentoQ[q])
                        v /= 100.0;
                    worksheet_write_number(ws, static_cast<lxw_row_t>(2 + 5 * q + j), static_cast<lxw_col_t>(i + 1), v,
                                           numero);
                }
        }
    }
    // A workbook needs at least one sheet to open; this one is not counted, so the caller still
    // receives 0.
    if (fogli == 0)
        workbook_add_worksheet(w.wb, "Foglio 1");
    const lxw_error e = workbook_close(w.wb);
    // workbook_close frees the workbook even when it reports an error, so the pointer is cleared
    // before the check that may throw.
    w.wb = nullptr;
    if (e != LXW_NO_ERROR)
        throw vantor::EErroreIO("Impossibile scrivere il file \"" + file + "\": " + lxw_strerror(e));
    std::error_code ec;
    // Reached only after a successful close, so the previous file is replaced by a complete
    // workbook or not at all.
    std::filesystem::rename(tmp, file, ec);
    if (ec)
        throw vantor::EErroreIO("Impossibile scrivere il file \"" + file + "\"");
    return fogli;
}

bool TipoVerEsportabile(int tipo)
{
    return tipo == 0 || tipo == 2 || tipo == 3 || tipo == 4 || tipo == 5;
}

std::string NomeCombinazioneAztec(vantor::TNormativa normativa, int tipo, int famiglia, int approccio)
{
    // The last test relies on the order of the enumeration: whatever is declared after DM2008 has
    // no block names.
    if (normativa == vantor::TNormativa::Eurocodici || normativa == vantor::TNormativa::Norm4 || normativa > vantor::TNormativa::DM2008)
        return "";
    if (tipo == 2)
        return "SLER";
    if (tipo == 3)
        return "SLEF";
    if (tipo == 4)
        return "SLEQ";
    // Kind 5 has a name under Norm1 alone; elsewhere it is exported with an empty name line.
    if (tipo == 5)
        return normativa == vantor::TNormativa::Norm1 ? "TAMM" : "";
    if (tipo != 0)
        return "";
    switch (normativa) {
    case vantor::TNormativa::Norm0: return "A1M1_AP1";
    case vantor::TNormativa::Norm1: return "SLU96";
    case vantor::TNormativa::Norm2: return famiglia == 1 ? "A1M1_AP1" : "A2M2_AP1";
    case vantor::TNormativa::DM2008:
        // Approach 2 has one family, so famiglia is ignored; with other approaches family 1 and
        // the rest get different names.
        if (approccio == 2)
            return "A1M1_AP2";
        return famiglia == 1 ? "A1M1_AP1" : "A2M2_AP1";
    default: return "";
    }
}

bool EsportaReazioniAztec(const std::string& sep, int decimali, const std::vector<int>& tipi,
                          corlin::TPreparaDatiInviluppo& inv, corlin::TDatiCalcoloSEF& calc, double zmax, double zmin,
                          const std::string& file, int approccio, vantor::TNormativa normativa)
{
    const corlin::TSefInput& in = *calc.GetPSefInput();
    auto entro = [&](double z) {
        // Heights are compared in whole thousandths with both ends included: with zmin = 100, a
        // node at 99.9996 rounds to 100000 and is taken, one at 99.999 is not.
        const double zr = std::round(z * 1000), a = std::round(zmin * 1000), b = std::round(zmax * 1000);
        return zr >= a && zr <= b;
    };
    // Nodes and master nodes are numbered separately, so the flag must travel with the index to
    // choose the right reaction query later.
    struct Esportato {
        bool master;
        int indice;
        double x, y;
    };
    // The order of this list fixes the numbers in the node table and the order of the reaction
    // rows in a block, which carry no number of their own. Ordinary nodes come first, then
    // masters.
    std::vector<Esportato> nodi;
    for (int i = 1; i <= in.NumNodi; ++i) {
        const auto& n = in.Nodi[static_cast<std::size_t>(i)];
        if (entro(n.Z) && femprep::NodoConVincoliOMolle(n))
            nodi.push_back({false, i, n.X, n.Y});
    }
    for (int m = 1; m <= in.NumMaster; ++m) {
        const auto& n = in.Master[static_cast<std::size_t>(m)];
        if (entro(n.Z) && femprep::NodoMasterConVincoliOMolle(n))
            nodi.push_back({true, m, n.X, n.Y});
    }
    if (nodi.empty())
        return false;
    double xmin = 1.7e308, ymin = 1.7e308, xmax = -1.7e308, ymax = -1.7e308;
    for (const auto& n : nodi) {
        xmin = std::min(xmin, n.x);
        ymin = std::min(ymin, n.y);
        xmax = std::max(xmax, n.x);
        ymax = std::max(ymax, n.y);
    }
    // In these cases kind 0 is written twice, once per family, and the count below has to double
    // it as well: under Norm2, 12 combinations of kind 0 and 3 of kind 2 make 27 blocks.
    const bool dueFamiglie = normativa == vantor::TNormativa::Norm2 || (normativa == vantor::TNormativa::DM2008 && approccio == 1);
    int blocchi = 0;
    for (std::size_t t = 1; t < tipi.size(); ++t) {
        if (!TipoVerEsportabile(tipi[t]))
            continue;
        const int nc = inv.getDatiInviluppi(static_cast<corlin::TTipoVerifica>(tipi[t]));
        blocchi += nc;
        if (dueFamiglie && tipi[t] == 0)
            blocchi += nc;
    }
    const std::string crlf = "\r\n";
    auto f = [&](double v) { return Formatta(v, decimali); };
    std::string out = std::to_string(nodi.size()) + crlf + std::to_string(blocchi) + crlf + "daN" + crlf + "cm" + crlf;
    out += f(xmin) + sep + f(ymin) + sep + f(xmax) + sep + f(ymax) + crlf;
    // Nodes are renumbered from 1 in list order; the solver's own numbers do not appear in the
    // file.
    for (std::size_t k = 0; k < nodi.size(); ++k)
        out += std::to_string(k + 1) + sep + f(nodi[k].x) + sep + f(nodi[k].y) + crlf;
    auto blocchiDi = [&](int tipo, int famiglia) {
        const auto tv = static_cast<corlin::TTipoVerifica>(tipo);
        const int nc = inv.getDatiInviluppi(tv);
        // The family selects the group passed to the reaction queries, 4 for family 1 and 5 for
        // the other, so the two passes over the same combinations ask for different values.
        const int gruppo = famiglia == 1 ? 4 : 5;
        for (int i = 1; i <= nc; ++i) {
            out += NomeCombinazioneAztec(normativa, tipo, famiglia, approccio) + crlf;
            corlin::TDatiInviluppo def;
            inv.getDatiInviluppoCombSingola(tv, i, def);
            for (const auto& n : nodi) {
                const corlin::TInviluppoNodo r = n.master ? inv.getReazNodoMasterUtente(n.indice, tv, def, gruppo)
                                                          : inv.getReazNodoUtente(n.indice, tv, def, gruppo);
                const auto& v = r.Max;
                // The third component is written first, then the first two, then the remaining
                // three in order. Readers of the file depend on this sequence.
                out += f(v[2]) + sep + f(v[0]) + sep + f(v[1]) + sep + f(v[3]) + sep + f(v[4]) + sep + f(v[5]) + crlf;
            }
        }
    };
    for (std::size_t t = 1; t < tipi.size(); ++t) {
        const int tipo = tipi[t];
        if (!TipoVerEsportabile(tipo) || normativa > vantor::TNormativa::DM2008)
            continue;
        if (normativa == vantor::TNormativa::Eurocodici) {
            out += "Normativa non supportata." + crlf;
        } else if (normativa == vantor::TNormativa::Norm4) {
            out += "Nessuna normativa associata." + crlf;
        } else if (dueFamiglie && tipo == 0) {
            // All the combinations of family 1 come before those of the other family; they are not
            // interleaved.
            blocchiDi(tipo, 1);
            blocchiDi(tipo, 0);
        } else {
            blocchiDi(tipo, 1);
        }
    }
    // Nothing touches the file before this point, so an exception from a reaction query leaves it
    // as it was.
    vantor::SalvaFileSicuro(file, out.data(), out.size());
    return true;
}

} // namespace calcrun
