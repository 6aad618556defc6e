// The main window; filled in with Form1.
