#pragma once
// The report and the drawings of the executed joints, group by group (a
// designed joint and its copies), beside the project's other working files:
// the report in one file "<base>.Unione Di Forza.rtf" or one file per
// group "<base>.<title>.rtf", the drawings "<base>.<title>_NN.dxf", where
// the title is "Unione " + the group's sequence (blank-filled to four
// characters, so that the names sort in group order) + the kind's label
// ("TM" and the designer's case) + the group's nodes ("Nodo 3",
// "Nodi 3-7"). Every generation first deletes the files of the last one.
#include <filesystem>
#include <string>
#include <vector>

#include "modules/udf/UDF_unioni3dVar.h"

namespace udf {

// The steel-member designer's record of a joint (nullptr for another
// family or a record missing).
const TDatiUdfTM* RecordTMUnione(const TUdf_Dati& d, const TUdf_Dati_DatiUnioni& u);

// One executed group as the report and the drawings take it: its sequence
// (1-based, in the order of the joint records), the record that speaks for
// it and its title.
struct TGruppoDocumenti {
    int32_t Sequenza = 0;
    int32_t IndUnione = 0;
    std::string Titolo;
};
std::vector<TGruppoDocumenti> GruppiDocumenti(const TUdf_Dati& d);

// What a generation wrote and, per group that could not be written, why
// ("Unione    1 TM2 Nodo 3: ...").
struct TDocumentiUnioni {
    std::vector<std::filesystem::path> File;
    std::vector<std::string> Messaggi;
};

// The report; marks the joint model modified.
TDocumentiUnioni CreaRelazioneUnioni(TUdf_Dati& d, bool UnicoFile);
// The drawings; marks the joint model modified.
TDocumentiUnioni CreaDisegniUnioni(TUdf_Dati& d);

// The report (".rtf") or drawing (".dxf") files of the last generation,
// sorted by name.
std::vector<std::filesystem::path> FileUnioni(const std::filesystem::path& nomeFileTmp, const std::string& estensione);

} // namespace udf
