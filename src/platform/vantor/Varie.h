#pragma once
// The decimal separator with which the program writes numbers. It is the
// program's own ("."), never the locale's; exports that need another one
// take a backup, set it, and restore it afterwards.
namespace vantor {

char DecimalSeparator();
// Sets the program's separator ('.' when called without argument).
void SettaDecimalSeparator(char separatore = '.');
// Remembers the current separator (one level, as the exports use it).
void SettaDecimalSeparator_BackUp();
// Restores the separator remembered by the backup.
void SettaDecimalSeparator_Ripristina();

} // namespace vantor
