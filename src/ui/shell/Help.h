#pragma once
#include <QString>

class THelpViewer;

// The help pages: our own HTML pages compiled into the program, one per
// topic number, plus the contents and the index.
enum class HelpRequest { Contents = 1, Index = 2, Topic = 15 };

// Binds the help pages in `folder` once at start; help is available for the
// whole run when the folder holds the contents page.
void BindHelp(const QString& folder = ":/help");
bool HelpAvailable();

// Opens the help viewer at the contents, the index or topic `context`. Does
// nothing when help is not available.
void ShowHelp(HelpRequest request, int context = 0);
// For the callers that tell the user: ShowHelp, or "Failed to launch help file".
void ShowHelpOrSay(HelpRequest request, int context = 0);
// The tour of the program: the help's page on the main window, where every
// task starts (or "Failed to launch help file").
void ShowTour();

// `page` in the language in force where the help has it (the contents and
// the index have a page per language: contents.de.html), else `page` itself.
QString HelpInLanguage(const QString& page);
// The page a request opens (the contents for a topic without a page of its own).
QString HelpPage(HelpRequest request, int context = 0);
// The open help viewer, if any.
THelpViewer* OpenHelpViewer();
