// The spreadsheet of the pushover analyses: one sheet per analysis with its
// curves, the equivalent system, the global checks and the stage records.
#include <cstdio>
#include <system_error>

#include <xlsxwriter.h>

#include "platform/corlin/TFeCalcolo_Nl_Dati.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Sistemaoperativo.h"

namespace corlin {

namespace {

struct Cartella {
    lxw_workbook* wb = nullptr;
    ~Cartella()
    {
        if (wb)
            workbook_close(wb); // an error path still frees the writer
    }
};

void Scheda(lxw_workbook* wb, lxw_format* intest, const TFeCalcolo_Nl_Dati& d, int i)
{
    const std::string nome = "Analisi " + std::to_string(i);
    lxw_worksheet* ws = workbook_add_worksheet(wb, nome.c_str());
    if (!ws)
        throw vantor::EErroreIO("Impossibile aggiungere il foglio \"" + nome + "\"");
    const auto& info = FeCalcolo_Nl_DirAnalisiNL_Info[d.Direzione];
    worksheet_write_string(ws, 0, 0, info.Descr.c_str(), intest);
    worksheet_write_string(ws, 1, 0, info.DescrRid.c_str(), nullptr);

    // Curves side by side from row 3.
    auto curva = [&](lxw_col_t c, const char* titolo, const vantor::TVetPointD& v) {
        worksheet_write_string(ws, 3, c, titolo, intest);
        worksheet_write_string(ws, 4, c, "Spost [cm]", intest);
        worksheet_write_string(ws, 4, c + 1, "Forza [daN]", intest);
        lxw_row_t r = 5;
        for (const auto& p : v) {
            worksheet_write_number(ws, r, c, p.X, nullptr);
            worksheet_write_number(ws, r, c + 1, p.Y, nullptr);
            ++r;
        }
    };
    curva(0, "Curva", d.CurvaCapacita);
    curva(2, "Curva Rid", d.CurvaRidotta);
    curva(4, "Bilineare", d.CurvaBilineare);

    // The equivalent system and the checks.
    const auto& s = d.Risultato;
    lxw_row_t r = 3;
    auto valore = [&](const char* n, double v) {
        worksheet_write_string(ws, r, 7, n, intest);
        worksheet_write_number(ws, r, 8, v, nullptr);
        ++r;
    };
    valore("m*", s.mStar);
    valore("Gamma", s.Gamma);
    valore("% m1", s.PercM1);
    valore("T* [s]", s.TStar);
    valore("Se(T*)", s.SeTStar);
    valore("q*", s.qStar);
    valore("k* [daN/cm]", s.kStar);
    valore("F*max [daN]", s.FmaxStar);
    valore("F*y [daN]", s.FyStar);
    valore("d*y [cm]", s.dyStar);
    valore("d*u [cm]", s.duStar);
    valore("au/a1", s.RapportoPicco);
    valore("Coeff. irregolarita' pianta", d.CoeffIrregolarita);
    ++r;
    const char* nomi[4] = {"SLC", "SLV", "SLD", "SLO"};
    const RisultatoNLStatoLimite* blocchi[4] = {&s.SLC, &s.SLV, &s.SLD, &s.SLO};
    const char* colonne[] = {"Stato", "d,max [cm]", "d,cap [cm]", "Rapporto", "Esito", "PGA,C [g]", "PGA,D [g]",
                             "TR,C", "TR,D", "zE"};
    for (int c = 0; c < 10; ++c)
        worksheet_write_string(ws, r, static_cast<lxw_col_t>(7 + c), colonne[c], intest);
    ++r;
    for (int k = 0; k < 4; ++k, ++r) {
        const auto& l = *blocchi[k];
        worksheet_write_string(ws, r, 7, nomi[k], nullptr);
        if (!l.Verificato) {
            worksheet_write_string(ws, r, 8, "-", nullptr);
            continue;
        }
        worksheet_write_number(ws, r, 8, l.DMax, nullptr);
        worksheet_write_number(ws, r, 9, l.DCap, nullptr);
        worksheet_write_number(ws, r, 10, l.Rapporto, nullptr);
        worksheet_write_string(ws, r, 11, l.NonVerificato ? "NON VERIFICATO" : "VERIFICATO", nullptr);
        if (l.RicercaPGA) {
            worksheet_write_number(ws, r, 12, l.PGACapacita, nullptr);
            worksheet_write_number(ws, r, 13, l.PGADomanda, nullptr);
            worksheet_write_number(ws, r, 14, l.TrCapacita, nullptr);
            worksheet_write_number(ws, r, 15, l.TrDomanda, nullptr);
            worksheet_write_number(ws, r, 16, l.RapportoPGA, nullptr);
        }
    }

    // Stage records below the checks.
    r += 2;
    const char* intStadi[] = {"Progr", "Passo", "Forza [daN]", "Spost [cm]", "Num Elem", "Tipo Elem", "Estremo",
                              "Stato"};
    for (int c = 0; c < 8; ++c)
        worksheet_write_string(ws, r, static_cast<lxw_col_t>(7 + c), intStadi[c], intest);
    ++r;
    int progr = 0;
    for (const auto& e : d.Stadi) {
        worksheet_write_number(ws, r, 7, ++progr, nullptr);
        worksheet_write_number(ws, r, 8, e.Passo, nullptr);
        worksheet_write_number(ws, r, 9, e.Forza, nullptr);
        worksheet_write_number(ws, r, 10, e.Spostamento, nullptr);
        worksheet_write_number(ws, r, 11, e.Elemento, nullptr);
        worksheet_write_string(ws, r, 12, TTipoElem_NL_Descr[e.TipoElemento % 4], nullptr);
        worksheet_write_string(ws, r, 13, e.Estremo ? "INIZIALE" : "FINALE", nullptr);
        worksheet_write_string(ws, r, 14, FeCalcolo_Nl_Stadi_Dati[e.Stadio % NumStadiNl].Descr, nullptr);
        ++r;
    }
    worksheet_set_column(ws, 0, 6, 12, nullptr);
    worksheet_set_column(ws, 7, 7, 24, nullptr);
    worksheet_set_column(ws, 8, 16, 13, nullptr);
}

} // namespace

void TFeCalcolo_Nl_Dati::GeneraXls(const std::filesystem::path& nomeCalcolo, const std::filesystem::path& fileXls,
                                   int primo, int ultimo)
{
    // Written beside and renamed at the end: a failure leaves the previous
    // workbook as it was.
    std::filesystem::path tmp = fileXls;
    tmp += ".tmp";
    {
        // Numbers and widths with a decimal point in any locale.
        const vantor::TNumeriC numeri;
        Cartella c;
        c.wb = workbook_new(tmp.c_str());
        if (!c.wb)
            throw vantor::EErroreIO("Impossibile creare il file \"" + fileXls.string() + "\"");
        lxw_format* intest = workbook_add_format(c.wb);
        format_set_bold(intest);
        format_set_bg_color(intest, 0xDDEBF7);
        format_set_border(intest, LXW_BORDER_THIN);
        TFeCalcolo_Nl_Dati d;
        int schede = 0;
        try {
            for (int i = primo; i <= ultimo; ++i) {
                TDirAnalisiNL dir{};
                if (!d.LeggeDaFile(nomeCalcolo, i, dir))
                    break;
                Scheda(c.wb, intest, d, i);
                ++schede;
            }
        } catch (...) {
            workbook_close(c.wb);
            c.wb = nullptr;
            std::error_code ec;
            std::filesystem::remove(tmp, ec);
            throw;
        }
        if (schede == 0)
            workbook_add_worksheet(c.wb, "Analisi");
        const lxw_error e = workbook_close(c.wb);
        c.wb = nullptr;
        if (e != LXW_NO_ERROR) {
            std::error_code ec;
            std::filesystem::remove(tmp, ec);
            throw vantor::EErroreIO("Impossibile scrivere il file \"" + fileXls.string() + "\"");
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, fileXls, ec);
    if (ec)
        throw vantor::EErroreIO("Impossibile scrivere il file \"" + fileXls.string() + "\"");
}

} // namespace corlin
