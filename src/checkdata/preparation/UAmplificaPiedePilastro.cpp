#include "checkdata/preparation/UAmplificaPiedePilastro.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/nubrel/Inputmovra.h"

namespace checkdata {

double FattoreCodiceFondazionePilastro(vantor::TNormativa codiceNorma, char codiceDuttilita, double qX, double qY)
{
    return FattoreGerarchiaColonna(codiceNorma, codiceDuttilita, qX, qY);
}

double FattorePiedePilastro(const TColonna& col, int filo, int piano, vantor::TNormativa codiceNorma, char codiceDuttilita,
                            double qX, double qY)
{
    // A column record keeps its foot as its first end (its members from the
    // foot up): the foot, unless the column's head is at the node.
    const bool piede = !(col.Nt == filo && col.PNt == piano);
    // The safety ratios of the end section, not the resisting moments.
    constexpr bool FlagGerRes = false, FlagUsaCoefSic = true;
    double mxX = 0, mxY = 0, mnX = 0, mnY = 0, tX = 0, tY = 0;
    col.LeggeMomentiResistenti(FlagGerRes, FlagUsaCoefSic, piede, mxX, mxY, mnX, mnY, tX, tY);
    double R = 1.0;
    for (double v : {mxX, mxY, mnX, mnY})
        if (v > R) // a ratio that is not a number raises nothing
            R = v;
    return std::min(R, FattoreCodiceFondazionePilastro(codiceNorma, codiceDuttilita, qX, qY));
}

namespace {

// The check-record number of the column on the fixed line at the storey
// (its member's), 0 when there is none.
int RecordColonnaSopraFilo(const nubrel::TInputMovra& m, int filo, int pianoSopra)
{
    const auto p = m.Pilastri.getPilastro(filo, pianoSopra);
    if (p.Sezione == 0 || p.NumAsta < 1 || p.NumAsta > m.GestioneAste.numElementi(pianoSopra))
        return 0;
    return std::max(0, m.GestioneAste.getAsta1(pianoSopra, p.NumAsta).IndiceVerifica);
}

} // namespace

double AmplificaInviluppoPiedePilastro(int filo, int piano, const nubrel::TInputMovra& m, TSollAsta& mn,
                                       TSollAsta& mx)
{
    const auto& dg = m.DatiGenModello.StrutturaDatiGenerali;
    const vantor::TNormativa norma = dg.Codici.Normativa;
    if (norma == vantor::TNormativa::Norm1 || piano < 0 || piano >= dg.NumPiani || filo < 1 || filo > m.FiliFissi.numFili())
        return 1.0;
    const int numero = RecordColonnaSopraFilo(m, filo, piano + 1);
    if (numero < 1)
        return 1.0;
    auto col = std::make_unique<TColonna>();
    {
        // The column file is one stream shared by the workers of a phase.
        static std::mutex lettura;
        std::lock_guard<std::mutex> lk(lettura);
        if (numero > TColonna::FileSize())
            return 1.0;
        col->FileRead(numero - 1);
    }
    const double f = FattorePiedePilastro(*col, filo, piano, norma, m.DatiGenModello.getCodiceDuttilita(),
                                          dg.Sito.qX, dg.Sito.qY);
    for (int k = PosT; k <= PosVb; ++k) {
        mn[static_cast<std::size_t>(k)] *= f;
        mx[static_cast<std::size_t>(k)] *= f;
    }
    return f;
}

} // namespace checkdata
