#pragma once

// The commands of tavlo-cli, one family a file; each returns the exit code.

#include "cli_session.h"

namespace tavlo::cli {

// cli_info.cpp: the data home as a whole
int Info(Context& context);
int Backup(Context& context);

// cli_users.cpp: the members
int UserAdd(Context& context);
int UserList(Context& context);
int UserDelete(Context& context);

// cli_content.cpp: a member's notes, activities, tags and categories
int NoteAdd(Context& context);
int NoteImport(Context& context);
int ActivityAdd(Context& context);
int DocumentImport(Context& context);
int List(Context& context);
int Tags(Context& context);
int Categories(Context& context);
int CategoryAdd(Context& context);

// cli_documents.cpp: importing files and folders as documents, exporting them
int ImportFiles(Context& context);
int ImportFolder(Context& context);
int DocumentExport(Context& context);

// cli_activities.cpp: a member's plan of activities and the to-do list
int ActivityList(Context& context);
int ActivityMove(Context& context);
int ActivityDone(Context& context);
int Tasks(Context& context);

// cli_search.cpp: the full-text index
int Search(Context& context);

// cli_contacts.cpp: a member's address book
int ContactAdd(Context& context);
int ContactDelete(Context& context);
int ContactEdit(Context& context);
int Contacts(Context& context);
int ContactsImport(Context& context);
int ContactsExport(Context& context);
int Groups(Context& context);

// cli_blog.cpp: blogs, their accounts and publishing
int BlogDiscover(Context& context);
int BlogAccounts(Context& context);
int BlogAccountAdd(Context& context);
int BlogAccountDelete(Context& context);
int Publish(Context& context);

} // namespace tavlo::cli
